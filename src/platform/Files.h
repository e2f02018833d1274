#pragma once
// Files as the game sees them: existence and kind, folders, whole-text reads with
// byte-order-mark detection, atomic writes, and a case-insensitive path resolver (the
// data spells "Gfx" and "gfx", "Local" and "local" for the same folders).

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

enum class FileKind { None = 0, File = 1, Dir = 2 };

// Resolves each path component case-insensitively when the exact spelling does not
// exist. Returns the path as it exists on disk, or the path unchanged when nothing
// matches. Backslashes are read as slashes.
std::string ResolvePath(const std::string& path);

FileKind GetFileKind(const std::string& path);  // after ResolvePath
bool FileExists(const std::string& path);       // any kind of entry
// Makes the folder and its parents; mode applies to the folders it creates.
bool CreateDir(const std::string& path, unsigned mode = 0755);

// Reads the whole file as bytes. False when it cannot be read.
bool ReadBytes(const std::string& path, std::string* bytes);

// Reads a whole text file. A UTF-8 byte-order mark gives UTF-8; UTF-16 LE and BE marks
// are decoded to UTF-8; otherwise the bytes are Latin-1 and are converted to UTF-8.
// The result is always UTF-8. False when the file cannot be read.
bool ReadText(const std::string& path, std::string* utf8);

// Writes via a temporary file beside the target, flushed and renamed over it. On any
// failure the old file is kept, the temporary removed, and *error says why.
bool WriteFileAtomic(const std::string& path, const std::string& bytes,
                     std::string* error = nullptr);

// The game's text writer: one byte per character when every character is below 256,
// otherwise UTF-16 little-endian with the byte-order mark FF FE. ReadText reads both
// back to the same UTF-8. Broken UTF-8 sequences are written as U+FFFD.
std::string EncodeText(const std::string& utf8);
// EncodeText, then WriteFileAtomic.
bool WriteTextAtomic(const std::string& path, const std::string& utf8,
                     std::string* error = nullptr);

// Lists the entries of a folder (names only), sorted.
std::vector<std::string> ListDir(const std::string& path);

// The folder the running program was started from (its links resolved), ending in "/";
// "" when the system does not say. The installed game finds its data from there.
std::string ProgramDir();

}  // namespace plat
