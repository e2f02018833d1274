// Vector animation objects: poses worked out by hand, blending along animations, the
// clamps for bones with fewer poses than their animations name, loading from a folder,
// its vectors.avo or a zip, damaged files, and what drawing does to the drawing layer.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/TestFiles.h"
#include "platform/Platform.h"
#include "platform/ZipTestUtil.h"
#include "platform/null/NullGraphics.h"
#include "scene/AppVectorObj.h"

namespace {

namespace fs = std::filesystem;

std::string FixturePath(const std::string& name) {
  return std::string(AVALORN_FIXTURES) + "/scene/" + name;
}

// Keeps the layer's state at every picture drawn.
class RecordingGraphics : public plat::NullGraphics {
 public:
  struct Draw {
    const plat::Image* image;
    float x, y, rot, sx, sy, alpha, hx, hy;
  };
  std::vector<Draw> draws;
  void DrawImage(const plat::Image& img, float x, float y, int) override {
    float sx = 0, sy = 0;
    GetScale(sx, sy);
    draws.push_back({&img, x, y, GetRotation(), sx, sy, GetAlpha(), img.handleX, img.handleY});
  }
};

class AppVectorTest : public ::testing::Test {
 protected:
  RecordingGraphics gfx;
  void SetUp() override { plat::Install(nullptr, &gfx, nullptr, nullptr, nullptr); }
  void TearDown() override { plat::Uninstall(); }

  std::unique_ptr<TAppVectorObj> LoadFixture(const std::string& name) {
    auto obj = TAppVectorObj::Load(FixturePath(name));
    EXPECT_TRUE(obj) << name;
    return obj;
  }
};

// Everything loading decides, one line per bone, pose, animation key and picture.
std::string Describe(const TAppVectorObj& obj) {
  std::string out;
  char buf[256];
  for (const TAVOImage& img : obj.gfx) {
    std::snprintf(buf, sizeof buf, "img %d %d %d %d %d\n", img.image ? 1 : 0, img.Width, img.Height,
                  img.Handle_x, img.Handle_y);
    out += buf;
  }
  for (const TAppVector* v : obj.AllVectors) {
    std::snprintf(buf, sizeof buf, "vector %s layer %d hook %s\n", v->name.c_str(), v->Layer,
                  v->Hook ? v->Hook->name.c_str() : "-");
    out += buf;
    for (const TAppVectorState& s : v->States) {
      std::snprintf(buf, sizeof buf, " state %s %g %g %g %g %g %g %d %g %g %d %d %d %d %d\n",
                    s.Name.c_str(), s.Dist, s.Angle, s.Rotation, s.ScaleX, s.ScaleY, s.Alpha, s.n,
                    s.hx, s.hy, s.red, s.green, s.blue, s.Width, s.Height);
      out += buf;
      if (s.box) out += " box " + s.box->ToString() + "\n";
    }
    for (const TAppVectorAnim* a : v->animsTab) {
      out += " anim " + a->name;
      for (const TAVectorAnimStep& st : a->States)
        out += " " + std::to_string(st.n) + "@" + std::to_string(st.per) + ":" +
               std::to_string(st.state.Dist);
      out += "\n";
    }
  }
  return out;
}

struct Pose {
  float x, y, rot, sx, sy, alpha;
};

void ExpectPose(const TAppVector* v, const Pose& p, const std::string& what) {
  ASSERT_TRUE(v) << what;
  EXPECT_NEAR(v->DrawX, p.x, 1e-3) << what << " x of " << v->name;
  EXPECT_NEAR(v->DrawY, p.y, 1e-3) << what << " y of " << v->name;
  EXPECT_NEAR(v->DrawRot, p.rot, 1e-3) << what << " rotation of " << v->name;
  EXPECT_NEAR(v->DrawScaleX, p.sx, 1e-4) << what << " scale x of " << v->name;
  EXPECT_NEAR(v->DrawScaleY, p.sy, 1e-4) << what << " scale y of " << v->name;
  EXPECT_NEAR(v->DrawAlpha, p.alpha, 1e-5) << what << " alpha of " << v->name;
}

}  // namespace

// The "bones" fixture: Root -> Arm -> Hand, drawn at (100, 200).
//   Root: rest rotation 0, alpha 1; reach rotation 30, alpha 0.5 (a root's Dist, Angle
//         and scale are not used: it sits at the point given and takes the layer's scale).
//   Arm:  rest Dist 10 Angle 0, scale 1 1, alpha 1; reach Dist 20 Angle 90 Rotation 10,
//         scale 2 3, alpha 0.5.
//   Hand: Dist 5, Angle 0 at rest and 90 at reach, scale 1, alpha 1.
// rest:  Arm  = (100 + cos 0 * 10 * 1, 200) = (110, 200); Hand = (110 + 5, 200).
// reach: Root rotation 30, alpha 0.5 * 1.
//        Arm angle 0 + 90 -> (100 + cos 90 * 20 * 2, 200 + sin 90 * 20 * 3) = (100, 260),
//        rotation 90 + 10, scale (1 * 2, 1 * 3), alpha 0.5 * 0.5.
//        Hand angle 90 + 90 = 180, scale 1 * 1 (the root's, not the Arm's 2) ->
//        (100 + cos 180 * 5 * 1, 260 + sin 180 * 5) = (95, 260), alpha 0.25 * 1.
// swing at 0.5, halfway: Root rotation 15, alpha 0.75. Arm Dist 15, Angle 45, Rotation 5,
//        scale 1.5 2, alpha 0.75 -> (100 + 0.70711 * 15 * 1.5, 200 + 0.70711 * 15 * 2)
//        = (115.9099, 221.2132), rotation 50, alpha 0.75 * 0.75 = 0.5625. Hand angle
//        45 + 45 = 90 -> (115.9099, 221.2132 + 5).
// Layer scale 2: Arm (100 + 10 * 2, 200), Hand (120 + 5 * 2, 200), scale 2.
// Layer rotation 90: every angle starts from 90: Arm (100, 210), Hand (100, 215).
TEST_F(AppVectorTest, PosesAtStatesAndAnimationPointsMatchTheHandWorkedNumbers) {
  auto obj = LoadFixture("bones");
  ASSERT_TRUE(obj);
  const Pose rootRest{100, 200, 0, 1, 1, 1}, armRest{110, 200, 0, 1, 1, 1},
      handRest{115, 200, 0, 1, 1, 1};
  const Pose rootReach{100, 200, 30, 1, 1, 0.5f}, armReach{100, 260, 100, 2, 3, 0.25f},
      handReach{95, 260, 180, 1, 1, 0.25f};
  struct Case {
    const char* what;
    int state;         // drawn in this state when anim is null
    const char* anim;  // else at this point of this animation
    float per;
    float layerScale, layerRot;
    Pose root, arm, hand;
  };
  const Case cases[] = {
      {"rest", 0, nullptr, 0, 1, 0, rootRest, armRest, handRest},
      {"reach", 1, nullptr, 0, 1, 0, rootReach, armReach, handReach},
      {"swing start", 0, "swing", 0, 1, 0, rootRest, armRest, handRest},
      {"swing halfway",
       0,
       "swing",
       0.5f,
       1,
       0,
       {100, 200, 15, 1, 1, 0.75f},
       {115.9099f, 221.2132f, 50, 1.5f, 2, 0.5625f},
       {115.9099f, 226.2132f, 90, 1, 1, 0.5625f}},
      {"swing end", 0, "swing", 1, 1, 0, rootReach, armReach, handReach},
      {"swing before 0 clamps", 0, "SWING", -3, 1, 0, rootRest, armRest, handRest},
      {"swing after 1 clamps", 0, "swing", 7, 1, 0, rootReach, armReach, handReach},
      {"one-step hold at 0", 0, "hold", 0, 1, 0, rootReach, armReach, handReach},
      {"one-step hold at 0.9", 0, "hold", 0.9f, 1, 0, rootReach, armReach, handReach},
      {"two keys at 0.5: the later", 0, "snap", 0.5f, 1, 0, rootReach, armReach, handReach},
      {"before the first key", 0, "snap", 0.2f, 1, 0, rootRest, armRest, handRest},
      {"layer scale 2",
       0,
       nullptr,
       0,
       2,
       0,
       {100, 200, 0, 2, 2, 1},
       {120, 200, 0, 2, 2, 1},
       {130, 200, 0, 2, 2, 1}},
      {"layer rotation 90",
       0,
       nullptr,
       0,
       1,
       90,
       {100, 200, 90, 1, 1, 1},
       {100, 210, 90, 1, 1, 1},
       {100, 215, 90, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    gfx.SetScale(c.layerScale, c.layerScale);
    gfx.SetRotation(c.layerRot);
    if (c.anim)
      obj->DrawAnim(c.anim, c.per, 100, 200);
    else
      obj->DrawState(c.state, 100, 200);
    ExpectPose(obj.get(), c.root, c.what);
    ExpectPose(obj->GetVector("arm"), c.arm, c.what);
    ExpectPose(obj->GetVector("HAND"), c.hand, c.what);
  }
}

TEST_F(AppVectorTest, ABoneAtDistanceZeroSitsOnItsParentWhateverItsAngle) {
  auto obj = LoadFixture("bones");
  ASSERT_TRUE(obj);
  TAppVector* arm = obj->GetVector("Arm");
  TAppVector* hand = obj->GetVector("Hand");
  for (float angle : {0.0f, 37.0f, 180.0f, -90.0f}) {
    hand->States[1].Dist = 0;
    hand->States[1].Angle = angle;
    obj->DrawState(1, 40, 50);
    EXPECT_NEAR(hand->DrawX, arm->DrawX, 1e-4) << angle;
    EXPECT_NEAR(hand->DrawY, arm->DrawY, 1e-4) << angle;
  }
}

TEST_F(AppVectorTest, BonesWithFewerPosesThanTheirAnimationsNameHoldTheirLast) {
  // "uneven": Root has poses a, b, c (rotation 0, 10, 20), Tail only a, b (0, 5).
  // "long" keys: pose 0 at 0, 1 at 0.3, 2 at 0.6, 9 at 1; "backward": -1 at 0, 1 at 1.
  auto obj = LoadFixture("uneven");
  ASSERT_TRUE(obj);
  TAppVector* tail = obj->GetVector("tail");
  ASSERT_TRUE(tail);
  struct Case {
    const char* anim;
    float per, root, tail;
  };
  const Case cases[] = {
      {"long", 0.15f, 5, 2.5f},  // halfway from a to b in both
      {"long", 0.45f, 15, 5},    // b to c; the Tail's c is its last pose, b
      {"long", 0.6f, 20, 5},
      {"long", 0.8f, 20, 5},  // c to pose 9, clamped to the last pose of each
      {"long", 1, 20, 5},
      {"backward", 0, 0, 0},  // pose -1 clamped to the first
      {"backward", 0.5f, 5, 2.5f},
  };
  for (const Case& c : cases) {
    obj->DrawAnim(c.anim, c.per, 0, 0);
    EXPECT_NEAR(obj->DrawRot, c.root, 1e-4) << c.anim << " " << c.per;
    EXPECT_NEAR(tail->DrawRot, c.tail, 1e-4) << c.anim << " " << c.per;
  }

  // Selecting a pose the Tail lacks moves the Root only.
  obj->SetCurrStateInd(1);
  obj->SetCurrStateInd(2);
  EXPECT_EQ(obj->CurrStateInd, 2);
  EXPECT_FLOAT_EQ(obj->CurrState.Rotation, 20);
  EXPECT_EQ(tail->CurrStateInd, 1);
  EXPECT_FLOAT_EQ(tail->CurrState.Rotation, 5);
  // A pose nobody has changes nothing.
  obj->SetCurrStateInd(3);
  obj->SetCurrStateInd(-1);
  EXPECT_EQ(obj->CurrStateInd, 2);
  EXPECT_FLOAT_EQ(obj->CurrState.Rotation, 20);
}

TEST_F(AppVectorTest, AnimationsClearAndPoseStackBringBackThePose) {
  auto obj = LoadFixture("bones");
  ASSERT_TRUE(obj);
  TAppVector* arm = obj->GetVector("Arm");
  obj->SetCurrStateInd(1);
  obj->DrawAnim("swing", 0.5f, 0, 0);
  // Drawing an animation leaves the pose it found, in every bone.
  EXPECT_FLOAT_EQ(arm->CurrState.Dist, 20);
  EXPECT_EQ(arm->CurrAnim, nullptr);
  // An animation set by hand runs on every draw until cleared or replaced by an unknown
  // name, which clears it.
  obj->PushCurrState();
  obj->SetCurrAnim("swing", 0.5f);
  EXPECT_EQ(arm->CurrAnim, arm->GetAnim("swing"));
  obj->Draw(0, 0);
  EXPECT_FLOAT_EQ(arm->CurrState.Dist, 15);
  obj->SetCurrAnim("no such", 0.5f);
  EXPECT_EQ(arm->CurrAnim, nullptr);
  EXPECT_FLOAT_EQ(arm->CurrState.Dist, 20);
  obj->SetCurrAnimInd(0, 0.0f);
  obj->Draw(0, 0);
  EXPECT_FLOAT_EQ(arm->CurrState.Dist, 10);
  obj->SetCurrAnimInd(99, 0.0f);
  EXPECT_EQ(arm->CurrAnim, nullptr);
  EXPECT_FLOAT_EQ(arm->CurrState.Dist, 20);
  // Drawing another state comes back to the one selected.
  obj->DrawState(0, 0, 0);
  EXPECT_EQ(obj->CurrStateInd, 1);
  EXPECT_FLOAT_EQ(arm->CurrState.Dist, 20);
}

TEST_F(AppVectorTest, BoxesCoverEveryPictureRelativeToTheDrawingPoint) {
  // rest, neutral: the root's point (0, 0); Arm's 8x6 picture with handle (2, 3) at
  // (10, 0) covers x 8..16, y -3..3; Hand's 4x4 with handle (1, 1) at (15, 0) covers
  // x 14..18, y -1..3. So x 0..18, y -3..3.
  auto obj = LoadFixture("bones");
  ASSERT_TRUE(obj);
  const TAppVectorState& rest = obj->States[0];
  ASSERT_TRUE(rest.box);
  EXPECT_FLOAT_EQ(rest.box->x, 0);
  EXPECT_FLOAT_EQ(rest.box->y, -3);
  EXPECT_EQ(rest.Width, 18);
  EXPECT_EQ(rest.Height, 6);
  // reach: Arm's picture scaled (2, 3) and turned 100 degrees about (100-100, 260-200);
  // the box holds its four corners and is the same wherever the object is drawn.
  const TAppVectorState& reach = obj->States[1];
  ASSERT_TRUE(reach.box);
  EXPECT_GT(reach.Height, 20);
  obj->SetCurrStateInd(1);
  obj->DrawWithDebug(500, 400);
  TAppVector* arm = obj->GetVector("Arm");
  for (int k = 0; k < 4; ++k) {
    EXPECT_GE(arm->rect.polyX[k] - 500, reach.box->x);
    EXPECT_LE(arm->rect.polyX[k] - 500, reach.box->x + reach.box->w);
    EXPECT_GE(arm->rect.polyY[k] - 400, reach.box->y);
    EXPECT_LE(arm->rect.polyY[k] - 400, reach.box->y + reach.box->h);
  }
}

TEST_F(AppVectorTest, DrawingPlacesEachPictureAndLeavesTheLayerAsItWas) {
  auto obj = LoadFixture("bones");
  ASSERT_TRUE(obj);
  const plat::Image* armImage = obj->gfx[0].image.get();
  const plat::Image* handImage = obj->gfx[1].image.get();
  obj->SetCurrStateInd(1);
  obj->Draw(100, 200);
  // By layer: Hand (1) before Arm (2); the Root has no picture.
  ASSERT_EQ(gfx.draws.size(), 2u);
  EXPECT_EQ(gfx.draws[0].image, handImage);
  const auto& a = gfx.draws[1];
  EXPECT_EQ(a.image, armImage);
  EXPECT_NEAR(a.x, 100, 1e-3);
  EXPECT_NEAR(a.y, 260, 1e-3);
  EXPECT_FLOAT_EQ(a.rot, 100);
  EXPECT_FLOAT_EQ(a.sx, 2);
  EXPECT_FLOAT_EQ(a.sy, 3);
  EXPECT_FLOAT_EQ(a.alpha, 0.25f);
  EXPECT_FLOAT_EQ(a.hx, 4);
  EXPECT_FLOAT_EQ(a.hy, 5);

  // Each drawing call restores rotation, scale, alpha and colour.
  struct Call {
    const char* what;
    void (*draw)(TAppVectorObj&);
  };
  const Call calls[] = {
      {"Draw", [](TAppVectorObj& o) { o.Draw(1, 2); }},
      {"DrawState", [](TAppVectorObj& o) { o.DrawState(1, 1, 2); }},
      {"DrawAnim", [](TAppVectorObj& o) { o.DrawAnim("swing", 0.5f, 1, 2); }},
      {"DrawWithDebug", [](TAppVectorObj& o) { o.DrawWithDebug(1, 2); }},
      {"DrawAnimDebug", [](TAppVectorObj& o) { o.DrawAnimDebug("swing", 0.5f, 1, 2); }},
  };
  for (const Call& c : calls) {
    gfx.SetRotation(7);
    gfx.SetScale(1.5f, 0.5f);
    gfx.SetAlpha(0.8f);
    gfx.SetColor(1, 2, 3);
    gfx.draws.clear();
    c.draw(*obj);
    EXPECT_EQ(gfx.draws.size(), 2u) << c.what;
    float sx = 0, sy = 0;
    gfx.GetScale(sx, sy);
    EXPECT_FLOAT_EQ(gfx.GetRotation(), 7) << c.what;
    EXPECT_FLOAT_EQ(sx, 1.5f) << c.what;
    EXPECT_FLOAT_EQ(sy, 0.5f) << c.what;
    EXPECT_FLOAT_EQ(gfx.GetAlpha(), 0.8f) << c.what;
    EXPECT_EQ(gfx.GetColor().r, 1) << c.what;
    EXPECT_EQ(gfx.GetColor().b, 3) << c.what;
  }
  gfx.SetScale(1, 1);
  gfx.SetRotation(0);
  gfx.SetAlpha(1);
}

TEST_F(AppVectorTest, DisabledBonesAndPictureIndexesWithoutAPictureDrawNothing) {
  auto obj = LoadFixture("bones");
  ASSERT_TRUE(obj);
  TAppVector* arm = obj->GetVector("Arm");
  TAppVector* hand = obj->GetVector("Hand");
  struct Case {
    const char* what;
    int armDisabled, armN;
  };
  const Case cases[] = {
      {"both drawn", 0, 0},          {"disabled", 1, 0},         {"n -1", 0, -1},
      {"n past the pictures", 0, 2}, {"n far past", 0, 1 << 30},
  };
  for (const Case& c : cases) {
    arm->isImageDisabled = c.armDisabled;
    for (TAppVectorState& s : arm->States) s.n = c.armN;
    obj->SetCurrStateInd(0);
    gfx.draws.clear();
    obj->Draw(0, 0);
    const bool armDrawn = c.armDisabled == 0 && c.armN == 0;
    ASSERT_EQ(gfx.draws.size(), armDrawn ? 2u : 1u) << c.what;
    EXPECT_EQ(gfx.draws[0].image, obj->gfx[1].image.get()) << c.what;
    (void)hand;
  }
}

TEST_F(AppVectorTest, FolderVectorsFileAndZipGiveTheSameObject) {
  auto folder = LoadFixture("bones");
  ASSERT_TRUE(folder);
  const std::string expected = Describe(*folder);
  EXPECT_NE(expected.find("vector Hand layer 1 hook Arm"), std::string::npos) << expected;

  TempDir dir;
  std::vector<std::pair<std::string, std::string>> top, nested;
  const fs::path src = FixturePath("bones");
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    if (!e.is_regular_file()) continue;
    std::string rel = fs::relative(e.path(), src).generic_string();
    top.emplace_back(rel, ReadAllBytes(e.path().string()));
    nested.emplace_back("Bones/" + rel, ReadAllBytes(e.path().string()));
  }
  ASSERT_TRUE(WriteZip(dir.File("bones.zip"), top));
  ASSERT_TRUE(WriteZip(dir.File("bones.avobj"), top));
  ASSERT_TRUE(WriteZip(dir.File("Nested.ZIP"), nested));

  const std::string paths[] = {
      FixturePath("bones/vectors.avo"),
      FixturePath("BONES/Vectors.AVO"),  // as the data spells paths: resolved ignoring case
      FixturePath("Bones"),
      dir.File("bones.zip"),
      dir.File("BONES.ZIP"),
      dir.File("bones.avobj"),
      dir.File("Nested.ZIP"),
  };
  for (const std::string& path : paths) {
    gfx.draws.clear();
    auto obj = TAppVectorObj::Load(path);
    ASSERT_TRUE(obj) << path;
    EXPECT_EQ(Describe(*obj), expected) << path;
    obj->DrawState(1, 0, 0);
    EXPECT_EQ(gfx.draws.size(), 2u) << path;
  }

  // Anything else is no object.
  WriteBytes(dir.File("bones.txt"), ReadAllBytes(FixturePath("bones/vectors.avo")));
  for (const std::string& path :
       {FixturePath("bones/gfxs.avo"), FixturePath("bones/images/arm.png"), dir.File("bones.txt"),
        dir.File("missing.zip"), FixturePath("no-such-object"), std::string()}) {
    EXPECT_FALSE(TAppVectorObj::Load(path)) << path;
  }
}

namespace {

std::string Nested(int depth) {
  std::string s;
  for (int k = 0; k < depth; ++k)
    s += "VECTOR{\nName = \"v" + std::to_string(k) + "\"\nSubVectors{\n";
  for (int k = 0; k < depth; ++k) s += "}\n}\n";
  return s;
}

std::string Repeated(const std::string& head, const std::string& item, int times,
                     const std::string& tail) {
  std::string s = head;
  for (int k = 0; k < times; ++k) s += item;
  return s + tail;
}

const char* kOneImage = "GFX{\ngfxs = 1\nimg0 = \"a.png\"\n}\n";
const char* kTwoBones =
    "VECTOR{\nName = \"r\"\nStates{\nSTATE{\nn = -1\n}\nSTATE{\nn = 0\n}\n}\n"
    "SubVectors{\nVECTOR{\nName = \"c\"\nStates{\nSTATE{\nn = 0\nDistAngle = 3, 4\n}\n"
    "STATE{\nn = 0\n}\n}\n}\n}\n}\n";
const char* kSwing = "Anims{\nANIM{\nName = \"a\"\nStatesInd = 2, 0, 1\nStatesPer = 0, 1\n}\n}\n";

}  // namespace

TEST_F(AppVectorTest, DamagedFilesGiveOneMessageNamingThemAndNeverASurprise) {
  // A tiny PNG for the image slot.
  const std::string png = ReadAllBytes(FixturePath("bones/images/hand.png"));
  struct Case {
    const char* what;
    std::string gfxs, vectors, anims;  // "-" for a file left out
    std::string image;                 // bytes of images/a.png; "": none
    bool loads;
    const char* named;  // the file the message names; "" when none is due
  };
  const Case cases[] = {
      {"no vectors.avo", kOneImage, "-", kSwing, "", false, "vectors.avo"},
      {"garbage vectors.avo", kOneImage, std::string("\0\xff{{}}==,,\"\n}}}{", 16), kSwing, "",
       false, "vectors.avo"},
      {"no gfxs and anims", "-", kTwoBones, "-", "", true, "gfxs.avo"},
      {"absurd image count", "GFX{\ngfxs = 2000000000\n}\n", kTwoBones, kSwing, "", true,
       "gfxs.avo"},
      {"negative image count", "GFX{\ngfxs = -7\n}\n", kTwoBones, kSwing, "", true, "gfxs.avo"},
      {"missing picture", kOneImage, kTwoBones, kSwing, "", true, "gfxs.avo"},
      {"damaged picture", kOneImage, kTwoBones, kSwing, "\x89PNG not at all", true, "gfxs.avo"},
      {"good picture", kOneImage, kTwoBones, kSwing, png, true, ""},
      {"not numbers", kOneImage,
       "VECTOR{\nStates{\nSTATE{\nDistAngle = nan, inf\nTransform = 1e39, -inf, nan\n"
       "RGB = nan, 999, -5, x\nHandle = 1e30, -nan\nn = 0\n}\n}\nSubVectors{\nVECTOR{\n"
       "States{\nSTATE{\nDistAngle = 1e38, 1e38\nTransform = 1e38, 1e38, 1e38\nn = 0\n}\n}\n"
       "}\n}\n}\n",
       "Anims{\nANIM{\nName = \"a\"\nStatesInd = 2, 0, 0\nStatesPer = nan, inf\n}\n}\n", "", true,
       "vectors.avo"},
      {"negative and huge indexes", kOneImage,
       "VECTOR{\nStates{\nSTATE{\nn = -5\n}\nSTATE{\nn = 2147483647\n}\n}\n}\n",
       "Anims{\nANIM{\nName = \"a\"\nStatesInd = 3, -4, 99999, 2147483647\n"
       "StatesPer = 0, 0.5, 1\n}\n}\n",
       "", true, "Anims.avo"},
      {"step count beyond the lists", kOneImage, kTwoBones,
       "Anims{\nANIM{\nName = \"a\"\nStatesInd = 2000000000, 0, 1\nStatesPer = 0, 1\n}\n"
       "ANIM{\nName = \"b\"\nStatesInd = -3\n}\nANIM{\nName = \"c\"\nStatesInd = 3, 0, 1, 0\n"
       "StatesPer = 0\n}\n}\n",
       "", true, "Anims.avo"},
      {"deep nesting", kOneImage, Nested(300), kSwing, "", true, "vectors.avo"},
      {"many bones", kOneImage, Repeated("VECTOR{\nSubVectors{\n", "VECTOR{\n}\n", 2000, "}\n}\n"),
       kSwing, "", true, "vectors.avo"},
      {"many states", kOneImage,
       Repeated("VECTOR{\nStates{\n", "STATE{\nn = 0\n}\n", 500, "}\n}\n"), kSwing, "", true,
       "vectors.avo"},
      {"many animations", kOneImage, kTwoBones,
       Repeated("Anims{\n",
                "ANIM{\nName = \"a\"\nStatesInd = 40" + Repeated("", ", 1", 40, "") +
                    "\nStatesPer = 0" + Repeated("", ", 0.5", 39, "") + "\n}\n",
                300, "}\n"),
       "", true, "Anims.avo"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string folder = dir.File("obj");
    fs::create_directories(folder + "/images");
    if (c.gfxs != "-") WriteBytes(folder + "/gfxs.avo", c.gfxs);
    if (c.vectors != "-") WriteBytes(folder + "/vectors.avo", c.vectors);
    if (c.anims != "-") WriteBytes(folder + "/Anims.avo", c.anims);
    if (!c.image.empty()) WriteBytes(folder + "/images/a.png", c.image);

    testing::internal::CaptureStdout();
    auto obj = TAppVectorObj::Load(folder);
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_EQ(obj != nullptr, c.loads) << c.what << "\n" << log;
    if (*c.named) {
      EXPECT_NE(log.find(folder + "/" + c.named), std::string::npos) << c.what << "\n" << log;
    } else {
      EXPECT_EQ(log, "") << c.what;
    }
    if (!obj) continue;

    int depth = 0;
    for (const TAppVector* v = obj->AllVectors.back(); v->Hook; v = v->Hook) ++depth;
    EXPECT_LT(depth, TAvoLoadContext::kMaxDepth) << c.what;
    EXPECT_LE(obj->AllVectors.size(), static_cast<size_t>(TAvoLoadContext::kMaxVectors));
    EXPECT_LE(obj->gfx.size(), static_cast<size_t>(TAvoLoadContext::kMaxImages)) << c.what;
    size_t steps = 0;
    for (const TAppVectorAnim* a : obj->animsTab) steps += a->States.size();
    EXPECT_LE(steps, static_cast<size_t>(TAvoLoadContext::kMaxAnimSteps)) << c.what;
    for (const TAppVector* v : obj->AllVectors) {
      EXPECT_FALSE(v->States.empty()) << c.what;
      EXPECT_LE(v->States.size(), static_cast<size_t>(TAvoLoadContext::kMaxStates)) << c.what;
    }

    // Every way of drawing it gives finite places.
    gfx.draws.clear();
    obj->Draw(10, 10);
    for (int s = -1; s <= static_cast<int>(obj->States.size()); ++s) obj->DrawState(s, 10, 10);
    for (size_t a = 0; a < obj->animsTab.size() && a < 4; ++a)
      for (float per : {-1.0f, 0.0f, 0.25f, 0.5f, 1.0f, 2.0f, NAN})
        obj->DrawAnim(obj->animsTab[a]->name, per, 10, 10);
    for (const auto& d : gfx.draws) {
      EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.rot) &&
                  std::isfinite(d.sx) && std::isfinite(d.alpha))
          << c.what;
    }
    if (c.image == png) {
      EXPECT_FALSE(gfx.draws.empty()) << c.what;
    }
  }
}

TEST_F(AppVectorTest, DamagedZipFilesGiveNoObject) {
  TempDir dir;
  WriteBytes(dir.File("junk.zip"), "PK this is no archive");
  ASSERT_TRUE(WriteZip(dir.File("empty.avobj"), {{"readme.txt", "nothing here"}}));
  ASSERT_TRUE(WriteZip(
      dir.File("broken.zip"),
      {{"vectors.avo", "VECTOR{\n"}, {"gfxs.avo", kOneImage}, {"images/a.png", "garbage"}}));
  for (const char* name : {"junk.zip", "empty.avobj"}) {
    testing::internal::CaptureStdout();
    auto obj = TAppVectorObj::Load(dir.File(name));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(obj) << name;
    EXPECT_NE(log.find(name), std::string::npos) << log;
  }
  // An unclosed root block still gives the root; the damaged picture leaves its slot
  // empty.
  testing::internal::CaptureStdout();
  auto obj = TAppVectorObj::Load(dir.File("broken.zip"));
  const std::string log = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(obj);
  ASSERT_EQ(obj->gfx.size(), 1u);
  EXPECT_FALSE(obj->gfx[0].image);
  EXPECT_NE(log.find("broken.zip//gfxs.avo"), std::string::npos) << log;
}
