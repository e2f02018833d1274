/*
 * Turns the dialog source that writers edit into two outputs: a compiled dialogs file of "Dialog {
 * ... }" blocks made of Part entries, and a speech text file with one line per speech.
 * ReadDialogCharIds builds the speaker-name-to-character-id table from the speakers file.
 * ConvertDialogSource splits each source line with SplitDialogSourceLine and gathers the dialogs
 * and their lines in memory, then writes both outputs in a second pass. Unusable lines are
 * collected as "file:line: what" problems, and conversion goes on past them. ConvertDialogs reads
 * both inputs from disk, converts them and writes both outputs.
 */
#include "story/DialogConverter.h"

#include <cstdio>

#include "data/TextUtil.h"
#include "platform/Files.h"

namespace {

// The tokens of the speakers file: cut at blanks and line breaks and around "=", each
// trimmed, empty ones dropped.
std::vector<std::string> CharFileTokens(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  auto flush = [&] {
    std::string t = Trim(cur);
    if (!t.empty()) out.push_back(t);
    cur.clear();
  };
  for (char c : text) {
    if (c == ' ' || c == '\n') {
      flush();
    } else if (c == '=') {
      flush();
      // "=" becomes a token of its own even without blanks around it, so "Char=Bob" gives "Char",
      // "=", "Bob", the triple ReadDialogCharIds expects.
      out.emplace_back("=");
    } else {
      cur += c;
    }
  }
  // Flushes the last token so that a file without a final line break still keeps its last value.
  flush();
  return out;
}

// One converted line of a dialog.
struct TTransDialogLine {
  enum Kind { ShowLeft, HideLeft, ShowRight, HideRight, Speech } kind = Speech;
  int Line = 0;
  std::string tag;    // the speaker
  std::string Value;  // the speech
  std::string Side;   // "LEFT" or "RIGHT"
  int CharId = 0;
};

struct TTransDialog {
  int id = 0;
  std::string Condition;
  std::vector<TTransDialogLine> Lines;
};

}  // namespace

// Tokens are never empty, so reading tokens[i][0] is always in range.
std::vector<TDialogCharId> ReadDialogCharIds(const std::string& text) {
  std::vector<TDialogCharId> out;
  std::vector<std::string> tokens = CharFileTokens(text);
  size_t i = 0;
  while (i < tokens.size() && tokens[i][0] != '[') ++i;
  while (i < tokens.size()) {
    // The "[" token is skipped here, so the inner loop begins at the section's first key.
    ++i;  // the section name itself is not needed
    TDialogCharId entry;
    while (i < tokens.size() && tokens[i][0] != '[') {
      std::string key = UpperCase(tokens[i]);
      // The value is two tokens past the key, stepping over the "=" without checking it, and is
      // empty when the file ends or a new section begins there; for example "[A] Char = Bob
      // CharacterId = 7" gives Char "BOB" and CharacterId 7.
      std::string value = i + 2 < tokens.size() && tokens[i + 2][0] != '[' ? tokens[i + 2] : "";
      if (key == "CHAR") entry.Char = UpperCase(value);
      if (key == "CHARACTERID") entry.CharacterId = TextToInt(value);
      // Steps a whole key/=/value triple, so the loop assumes each key is followed by exactly one
      // "=" and one value.
      i += 3;
    }
    // Every section gives an entry, even one without keys (empty Char, id 0); unknown keys are
    // ignored, and a repeated key overwrites the earlier value.
    out.push_back(entry);
  }
  return out;
}

std::vector<std::string> SplitDialogSourceLine(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  bool quoted = false;
  for (char c : line) {
    // Quote marks only toggle quoting and are never kept, so an unmatched quote puts the rest of
    // the line into one token.
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      cur += c;
    } else if (c == ' ') {
      // An empty token is pushed here too, so "Angelique# Welcome home." splits into "Angelique",
      // "#", "", "Welcome", "home.".
      out.push_back(cur);
      cur.clear();
    } else if (c == '#' || c == '=') {
      out.push_back(cur);
      cur.clear();
      out.emplace_back(1, c);
    } else {
      cur += c;
    }
  }
  // Only a non-empty rest is kept, so a trailing blank adds no final empty token.
  if (!cur.empty()) out.push_back(cur);
  return out;
}

std::string DialogVoiceName(int line) {
  char buf[32];
  // %03d pads to at least three digits: 7 gives "007.ogg", while 1234 gives "1234.ogg"; 32 bytes
  // hold any int.
  std::snprintf(buf, sizeof buf, "%03d.ogg", line);
  return buf;
}

TConvertedDialogs ConvertDialogSource(const std::string& source,
                                      const std::vector<TDialogCharId>& charIds,
                                      const std::string& sourceName) {
  TConvertedDialogs result;
  auto problem = [&](int line, const std::string& what) {
    result.problems.push_back(sourceName + ":" + std::to_string(line) + ": " + what);
  };
  // 0 when no speaker of that name is listed.
  auto charIdOf = [&](const std::string& name) {
    // Names are matched trimmed and upper-cased against Char, which ReadDialogCharIds already
    // upper-cased; if a name appears twice, the first entry wins.
    std::string key = UpperCase(Trim(name));
    for (const TDialogCharId& c : charIds) {
      if (Trim(c.Char) == key) return c.CharacterId;
    }
    return 0;
  };

  std::vector<TTransDialog> dialogs;
  std::string left, right;
  // Dialogs get ids 1, 2, 3 ... in source order.
  int counter = 1;
  int lineNo = 0;
  for (std::string line : SplitTerminated(source, '\n')) {
    // The counter goes up before any line is skipped, so comments and blank lines still count, and
    // problem lines and voice names use the source's own line numbers.
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> tokens = SplitDialogSourceLine(line);
    if (tokens.empty()) continue;
    std::string head = Trim(tokens[0]);
    // An empty head comes from a line that starts with a blank, whose first token is then empty.
    if (head.empty() || head[0] == '-') continue;
    std::string upper = UpperCase(head);
    // For "ShowCondition = \"LEVELBEGIN 1 1\"" the tokens are "ShowCondition", "", "=", "",
    // "LEVELBEGIN 1 1", so the value is the last token.
    const std::string& last = tokens.back();

    if (upper == "SHOWCONDITION") {
      // Both sides' speakers are cleared so that the first portrait of a new dialog emits no hide.
      dialogs.push_back({counter++, last, {}});
      left.clear();
      right.clear();
      continue;
    }
    bool isLeft = upper == "SHOWLEFTCHAR";
    // "#" must follow the name directly: "Angelique # hi" splits into "Angelique", "", "#", ...,
    // so it is not a speech.
    bool isSpeech = tokens.size() >= 2 && tokens[1] == "#";
    // Any other line is skipped without a problem.
    if (!isLeft && upper != "SHOWRIGHTCHAR" && !isSpeech) continue;
    if (dialogs.empty()) {
      problem(lineNo, "this line stands before the first ShowCondition; it is left out");
      continue;
    }
    // The reference stays valid because dialogs only grows on a ShowCondition line, which ends its
    // iteration with continue.
    TTransDialog& d = dialogs.back();
    if (!isSpeech) {
      std::string& speaker = isLeft ? left : right;
      int id = charIdOf(last);
      // The show is still written, with Char = 0.
      if (id == 0) problem(lineNo, "no character id for the speaker '" + last + "'");
      // A hide is emitted only when a different speaker replaces someone on that side; showing the
      // same speaker again gives only another show.
      if (!speaker.empty() && speaker != last) {
        TTransDialogLine hide;
        hide.kind = isLeft ? TTransDialogLine::HideLeft : TTransDialogLine::HideRight;
        hide.Line = lineNo;
        d.Lines.push_back(hide);
      }
      TTransDialogLine show;
      show.kind = isLeft ? TTransDialogLine::ShowLeft : TTransDialogLine::ShowRight;
      show.Line = lineNo;
      show.tag = last;
      show.CharId = id;
      d.Lines.push_back(show);
      speaker = last;
      continue;
    }
    TTransDialogLine speech;
    speech.Line = lineNo;
    speech.tag = tokens[0];
    std::string value;
    // Joins tokens 2 onward with single blanks: "", "Welcome", "home." builds " Welcome home.",
    // which is trimmed to "Welcome home.".
    for (size_t i = 2; i < tokens.size(); ++i) value += (i > 2 ? " " : "") + tokens[i];
    speech.Value = Trim(value);
    // Trimmed but case-sensitive, so "angelique" speaking after ShowLeftChar = Angelique goes to
    // the right.
    bool onLeft = Trim(speech.tag) == Trim(left);
    speech.Side = onLeft ? "LEFT" : "RIGHT";
    // The id is the one of the side's current speaker, not of the tag.
    speech.CharId = charIdOf(onLeft ? left : right);
    if (Trim(speech.tag) != Trim(left) && Trim(speech.tag) != Trim(right))
      problem(lineNo, "'" + head + "' speaks but is neither speaker; the speech goes right");
    d.Lines.push_back(speech);
  }

  // Speeches are numbered across all dialogs from 1, and each one appends exactly one line to
  // texts, so Text = t names line t.
  int t = 1;
  std::string& out = result.dialogs;
  for (const TTransDialog& d : dialogs) {
    out += "Dialog {\n";
    out += "\tid = " + std::to_string(d.id) + "\n";
    out += "\tShowCondition = \"" + Trim(d.Condition) + "\"\n";
    for (const TTransDialogLine& l : d.Lines) {
      switch (l.kind) {
        case TTransDialogLine::ShowLeft:
        case TTransDialogLine::ShowRight:
          out += std::string("\tPart { type = \"ShowChar\"; Side = \"") +
                 (l.kind == TTransDialogLine::ShowLeft ? "left" : "right") +
                 "\"; Char = " + std::to_string(l.CharId) + " }\n";
          break;
        case TTransDialogLine::HideLeft:
        case TTransDialogLine::HideRight:
          out += std::string("\tPart { type = \"HideChar\"; Side = \"") +
                 (l.kind == TTransDialogLine::HideLeft ? "left" : "right") + "\" }\n";
          break;
        // Each speech expands to three parts: the cloud appears, the dialog waits for a click, and
        // the cloud hides on the same side.
        case TTransDialogLine::Speech: {
          std::string side = LowerCase(l.Side);
          out += "\tPart { type = \"ShowTalk\"; Side = \"" + side +
                 "\"; Text = " + std::to_string(t) + "; Sound = \"" + DialogVoiceName(l.Line) +
                 "\"; }\n";
          out += "\tPart { type = \"WaitForClick\" }\n";
          out += "\tPart { type = \"HideTalk\"; Side = \"" + side + "\" }\n";
          result.texts += l.Value + "\n";
          ++t;
          break;
        }
      }
    }
    // Every dialog ends by hiding both portraits; "Left" and "Right" still match ReadDialogSide,
    // which upper-cases the side.
    out += "\t\tPart { type = \"HideChar\"; Side = \"Left\" }\n";
    out += "\t\tPart { type = \"HideChar\"; Side = \"Right\" }\n";
    out += "}\n";
  }
  return result;
}

bool ConvertDialogs(const std::string& sourcePath, const std::string& charsPath,
                    const std::string& dialogsPath, const std::string& textsPath,
                    std::vector<std::string>* problems, std::string* error) {
  std::string source, chars;
  if (!plat::ReadText(plat::ResolvePath(sourcePath), &source)) {
    if (error) *error = "No source file '" + sourcePath + "' found!";
    return false;
  }
  if (!plat::ReadText(plat::ResolvePath(charsPath), &chars)) {
    if (error) *error = charsPath + ": the speakers file cannot be read";
    return false;
  }
  // The source path is used as the file name in problem messages.
  TConvertedDialogs c = ConvertDialogSource(source, ReadDialogCharIds(chars), sourcePath);
  // Problems are handed out before writing, so they are returned even when a write fails.
  if (problems) *problems = c.problems;
  std::string why;
  // The two writes run in order: when the dialogs file fails the texts file is not attempted, and
  // when only the texts write fails the new dialogs file is already in place.
  if (!plat::WriteTextAtomic(dialogsPath, c.dialogs, &why) ||
      !plat::WriteTextAtomic(textsPath, c.texts, &why)) {
    if (error) *error = why;
    return false;
  }
  return true;
}
