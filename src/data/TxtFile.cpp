/*
 * Keeps a text file as a vector of lines. Loading expands placeholders and resolves the path
 * before reading. Saving writes the text back atomically. GetLine maps numbers counted from 1 onto
 * the vector.
 */
#include "data/TxtFile.h"

#include "data/DataPaths.h"
#include "data/TextUtil.h"
#include "platform/Files.h"

std::string TTxtFile::GetLine(int n) const {
  if (n < 1 || n > Lines()) return "";
  return txt[static_cast<size_t>(n - 1)];
}

void TTxtFile::SetText(const std::string& text) { txt = SplitTerminated(text, '\n'); }

std::string TTxtFile::GetText() const {
  std::string out;
  for (const auto& l : txt) {
    out += l;
    out += '\n';
  }
  return out;
}

std::shared_ptr<TTxtFile> LoadTxtFile(const std::string& path) {
  auto f = std::make_shared<TTxtFile>();
  std::string resolved = plat::ResolvePath(ExpandPath(path));
  std::string text;
  // A path that names a folder, or that cannot be read, counts as missing. The caller still gets
  // an empty file rather than null.
  if (plat::GetFileKind(resolved) != plat::FileKind::File || !plat::ReadText(resolved, &text)) {
    DataMessage("ERROR: text file '" + path + "' not found!");
    return f;
  }
  f->SetText(text);
  return f;
}

bool SaveTxtFile(const TTxtFile& file, const std::string& path, std::string* error) {
  std::string target = plat::ResolvePath(ExpandPath(path));
  std::string why;
  // The same failure text goes both to the data message and to *error.
  if (!plat::WriteFileAtomic(target, EncodeForFile(file.GetText()), &why)) {
    DataMessage("ERROR: text file '" + path + "' not saved: " + why);
    if (error) *error = why;
    return false;
  }
  return true;
}
