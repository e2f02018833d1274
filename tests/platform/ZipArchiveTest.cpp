// The read-only zip access: listing, finding ignoring case, reading, and the refusals.

#include <gtest/gtest.h>

#include <string>

#include "data/TestFiles.h"
#include "platform/ZipArchive.h"
#include "platform/ZipTestUtil.h"

TEST(ZipArchiveTest, ListsFindsIgnoringCaseAndReadsEntries) {
  TempDir dir;
  const std::string big(100000, 'x');  // compressed well below its size
  ASSERT_TRUE(WriteZip(dir.File("a.zip"),
                       {{"Obj/Vectors.avo", "VECTOR{\n}\n"}, {"Obj/images/big.bin", big}}));
  plat::ZipArchive zip;
  std::string why;
  ASSERT_TRUE(zip.Open(dir.File("a.zip"), &why)) << why;
  EXPECT_EQ(zip.List().size(), 2u);
  EXPECT_EQ(zip.Find("obj/VECTORS.avo"), "Obj/Vectors.avo");
  // Only case is ignored: a name missing its extension matches nothing, and Find returns an empty
  // string.
  EXPECT_EQ(zip.Find("obj/vectors"), "");

  std::string bytes;
  // Read uses the same case-blind lookup as Find, so any casing of a stored name reads that entry.
  ASSERT_TRUE(zip.Read("OBJ/vectors.AVO", &bytes, &why)) << why;
  EXPECT_EQ(bytes, "VECTOR{\n}\n");
  ASSERT_TRUE(zip.Read("Obj/images/big.bin", &bytes, &why)) << why;
  EXPECT_EQ(bytes, big);

  // Refused: a missing entry, and one above the limit asked for.
  EXPECT_FALSE(zip.Read("Obj/nothing", &bytes, &why));
  EXPECT_NE(why.find("Obj/nothing"), std::string::npos) << why;
  // The optional fourth argument caps the entry size: 99999 is one byte under the 100000-byte
  // entry, so the read is refused.
  EXPECT_FALSE(zip.Read("Obj/images/big.bin", &bytes, &why, 99999));
  EXPECT_NE(why.find("too large"), std::string::npos) << why;
}

TEST(ZipArchiveTest, MissingOrDamagedArchivesDoNotOpen) {
  TempDir dir;
  // The bytes start with a zip local-header signature but are not a valid archive, so opening must
  // fail on what follows.
  WriteBytes(dir.File("junk.zip"), std::string("PK\x03\x04 not really a zip"));
  // Three refusals: a path that does not exist, the damaged archive, and a directory.
  for (const std::string& path : {dir.File("none.zip"), dir.File("junk.zip"), dir.Path()}) {
    plat::ZipArchive zip;
    std::string why;
    EXPECT_FALSE(zip.Open(path, &why)) << path;
    EXPECT_FALSE(why.empty()) << path;
    // After a failed Open the archive lists nothing and refuses every Read.
    EXPECT_TRUE(zip.List().empty());
    std::string bytes;
    EXPECT_FALSE(zip.Read("x", &bytes, &why));
  }
}
