#pragma once
// Shared by the vector animation object fuzz targets: a scratch object folder holding a
// small valid object, one of whose three files each input replaces; the object is then
// loaded and drawn every way.

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "FuzzCommon.h"
#include "scene/AppVectorObj.h"

inline const char* kAvoGfxs = "GFX{\n\tgfxs = 2\n\timg0 = \"a.png\"\n\timg1 = \"b.png\"\n}\n";
inline const char* kAvoVectors =
    "VECTOR{\n\tName = \"Root\"\n\tStates{\n\t\tSTATE{\n\t\t\tn = -1\n\t\t}\n"
    "\t\tSTATE{\n\t\t\tTransform = 10, 1.0, 1.0\n\t\t}\n\t}\n\tSubVectors{\n"
    "\t\tVECTOR{\n\t\t\tName = \"Arm\"\n\t\t\tLayer = 1\n\t\t\tStates{\n"
    "\t\t\t\tSTATE{\n\t\t\t\t\tDistAngle = 10, 90\n\t\t\t\t\tn = 0\n\t\t\t\t}\n"
    "\t\t\t\tSTATE{\n\t\t\t\t\tDistAngle = 12, 80\n\t\t\t\t\tn = 1\n\t\t\t\t}\n\t\t\t}\n"
    "\t\t}\n\t}\n}\n";
inline const char* kAvoAnims =
    "Anims{\n\tANIM{\n\t\tName = \"idle\"\n\t\tStatesInd = 2, 0, 1\n"
    "\t\tStatesPer = 0.0, 1.0\n\t}\n}\n";

inline void WriteFuzzFile(const std::string& path, const std::string& bytes) {
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

// The scratch folder, made once per process; the two files not fuzzed are written then.
inline const std::string& AvoFolder(const std::string& fuzzed) {
  static std::string folder = [&] {
    Quiet();
    char tmpl[] = "/tmp/avalorn-fuzz-avo-XXXXXX";
    std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
    if (fuzzed != "gfxs.avo") WriteFuzzFile(dir + "/gfxs.avo", kAvoGfxs);
    if (fuzzed != "vectors.avo") WriteFuzzFile(dir + "/vectors.avo", kAvoVectors);
    if (fuzzed != "Anims.avo") WriteFuzzFile(dir + "/Anims.avo", kAvoAnims);
    return dir;
  }();
  return folder;
}

inline int FuzzAvoFile(const std::string& fuzzed, const uint8_t* data, size_t size) {
  // The loader's own messages go to stdout; keep the fuzzer's output readable.
  static bool muted = [] { return std::freopen("/dev/null", "w", stdout) != nullptr; }();
  (void)muted;
  const std::string& dir = AvoFolder(fuzzed);
  WriteFuzzFile(dir + "/" + fuzzed, Text(data, size));
  auto obj = TAppVectorObj::Load(dir);
  if (!obj) return 0;
  obj->Draw(10, 20);
  obj->DrawWithDebug(10, 20);
  for (int s = -1; s <= static_cast<int>(obj->States.size()) && s < 8; ++s) obj->DrawState(s, 0, 0);
  for (size_t a = 0; a < obj->animsTab.size() && a < 4; ++a) {
    for (float per : {-0.5f, 0.0f, 0.3f, 0.5f, 1.0f, 1.5f}) {
      obj->DrawAnim(obj->animsTab[a]->name, per, 5, 5);
      obj->DrawAnimDebug(obj->animsTab[a]->name, per, 5, 5);
    }
  }
  for (const char* name : {"root", "ARM", "eyes", ""}) {
    if (TAppVector* v = obj->GetVector(name)) {
      v->isImageDisabled = 1;
      obj->Draw(0, 0);
    }
  }
  obj->SetCurrAnim("idle", 0.5f);
  obj->OnlyCount();
  obj->SetCurrAnimClear();
  return 0;
}
