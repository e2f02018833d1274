// Animated backgrounds: the description file read into objects, and each kind stepped on
// a virtual clock and drawn into a recording drawing layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Approach.h"
#include "data/GameClock.h"
#include "data/Img.h"
#include "data/TextUtil.h"
#include "effects/Background.h"
#include "effects/BackgroundBirdRoute.h"
#include "effects/BackgroundBoat.h"
#include "effects/BackgroundCloudArea.h"
#include "effects/BackgroundEmitter.h"
#include "effects/BackgroundFirePlace.h"
#include "effects/BackgroundImage.h"
#include "effects/BackgroundRoute.h"
#include "effects/BackgroundWaterfall.h"
#include "effects/Particles.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/null/NullGraphics.h"

namespace {

// A picture drawn, with the state it was drawn in.
struct Drawn {
  std::string file;  // the picture's file name, "" for a particle
  float x, y;
  plat::Blend blend;
  float alpha;
  plat::Color color;
  float sx, sy, rot;
  float hx, hy;  // the picture's handle
};

class RecordingGraphics : public plat::NullGraphics {
 public:
  void DrawImage(const plat::Image& img, float x, float y, int) override {
    Drawn d{};
    const size_t slash = img.path.find_last_of('/');
    d.file = slash == std::string::npos ? img.path : img.path.substr(slash + 1);
    d.x = x, d.y = y;
    d.blend = GetBlend();
    d.alpha = GetAlpha();
    d.color = GetColor();
    GetScale(d.sx, d.sy);
    d.rot = GetRotation();
    d.hx = img.handleX, d.hy = img.handleY;
    drawn.push_back(d);
  }
  std::vector<Drawn> Of(const std::string& file) const {
    std::vector<Drawn> out;
    std::copy_if(drawn.begin(), drawn.end(), std::back_inserter(out),
                 [&](const Drawn& d) { return d.file == file; });
    return out;
  }
  std::vector<Drawn> drawn;
};

const std::string kHarbour = std::string(AVALORN_FIXTURES) + "/backgrounds/harbour";

// The harbour fixture loaded on a virtual game clock at 0, Delta 1, with particle
// pictures present; the messages of loading it kept.
class BackgroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Install(nullptr, &gfx, nullptr, nullptr, &clock);
    GameClock = TGameClock{};
    ASSERT_EQ(GameMilliSecs(), 0);
    SetFrameDelta(1.0f);
    plat::Looks().Seed(5);
    oldImages = ParticleImages;
    ParticleImages.clear();
    const std::vector<uint8_t> px(4 * 4 * 4, 255);
    for (int k = 0; k < 16; ++k) {
      auto img = std::make_shared<TImg>();
      img->image = gfx.CreateImage(4, 4, px.data(), -1);
      ParticleImages.push_back(img);
    }
    bg = LoadHarbour(&messages);
  }
  void TearDown() override {
    bg.reset();
    ParticleImages = oldImages;
    BackgroundAlpha = 1;
    plat::Uninstall();
  }

  static std::unique_ptr<TBackground> LoadHarbour(std::vector<std::string>* messages) {
    TDataMessageCapture capture;
    std::unique_ptr<TBackground> b = CreateBackground(kHarbour);
    b->Load();
    if (messages) *messages = capture.lines;
    return b;
  }

  // The n-th object of type T (in file order), or null.
  template <typename T>
  T* Nth(int n = 0) {
    for (auto& o : bg->Objects) {
      if (auto* t = dynamic_cast<T*>(o.get()); t && n-- == 0) return t;
    }
    return nullptr;
  }

  // One frame of ms on the game clock: the whole background drawn at alpha.
  void Frame(float alpha = 1, int ms = 16) {
    clock.Sleep(ms);
    gfx.drawn.clear();
    gfx.SetAlpha(alpha);
    bg->Draw();
  }
  // One frame of ms with only object o stepped and drawn, at full alpha.
  void Step(TBackgroundObject* o, int ms = 16) {
    clock.Sleep(ms);
    gfx.drawn.clear();
    BackgroundAlpha = 1;
    o->Update();
    o->Draw();
  }

  plat::VirtualClock clock{1000};
  RecordingGraphics gfx;
  std::vector<TImgRef> oldImages;
  std::unique_ptr<TBackground> bg;
  std::vector<std::string> messages;
};

bool Mentions(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TEST_F(BackgroundTest, ReadsTheCommonKeysOfEveryObjectAndSkipsAnUnknownKind) {
  ASSERT_TRUE(bg->isFound);
  // Fifteen known objects; the "Dragon" block (line 62) is left out with its line named.
  ASSERT_EQ(bg->Objects.size(), 15u);
  EXPECT_TRUE(Mentions(messages, kHarbour + "/Background.txt:62: unknown background object "
                                            "'DRAGON' skipped"))
      << testing::PrintToString(messages);

  struct Row {
    int index;
    float x, y;  // Dim, in the game frame
    int blend;
    float sx, sy, rot;
    int r, g, b;
    float a;
  };
  const Row kRows[] = {
      {0, 0, 0, 3, 1, 1, 0, 255, 255, 255, 1},        // defaults; x 171 -> 0
      {1, 100, 20, 3, 1, 1, 0, 255, 255, 255, 0.8f},  // Dim as values; ALPHABLEND
      {2, 200, 40, 4, 2, 1.5f, 30, 200, 100, 50, 1},  // LIGHTBLEND, TFR, RGB
      {3, 250, 40, 3, 1, 1, 0, 255, 255, 255, 1},     // any other BLEND: alpha
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.index);
    const TBackgroundObject& o = *bg->Objects[static_cast<size_t>(r.index)];
    EXPECT_EQ(o.Dim.x, r.x);
    EXPECT_EQ(o.Dim.y, r.y);
    EXPECT_EQ(o.Blend, r.blend);
    EXPECT_FLOAT_EQ(o.TFR.sx, r.sx);
    EXPECT_FLOAT_EQ(o.TFR.sy, r.sy);
    EXPECT_FLOAT_EQ(o.TFR.Rotation, r.rot);
    EXPECT_EQ(o.RGB.r, r.r);
    EXPECT_EQ(o.RGB.g, r.g);
    EXPECT_EQ(o.RGB.b, r.b);
    EXPECT_FLOAT_EQ(o.RGB.a, r.a);
  }
  EXPECT_EQ(bg->Objects[1]->Url, kHarbour + "/sky.png");

  // The still picture is drawn in that state at its place, from its top-left corner.
  Frame();
  const std::vector<Drawn> glow = gfx.Of("glow.png");
  ASSERT_EQ(glow.size(), 2u);  // the still glow and the pulsing one
  EXPECT_EQ(glow[0].x, 200);
  EXPECT_EQ(glow[0].y, 40);
  EXPECT_EQ(glow[0].blend, plat::Blend::Light);
  EXPECT_EQ(glow[0].color.r, 200);
  EXPECT_EQ(glow[0].color.g, 100);
  EXPECT_FLOAT_EQ(glow[0].sx, 2);
  EXPECT_FLOAT_EQ(glow[0].rot, 30);
  EXPECT_EQ(glow[0].hx, 0);
  EXPECT_EQ(glow[1].blend, plat::Blend::Alpha);

  // The picture that is not there is named once and its object draws nothing.
  EXPECT_TRUE(Mentions(messages, "picture not found: " + kHarbour + "/nowhere.png"));
  EXPECT_FALSE(std::any_of(gfx.drawn.begin(), gfx.drawn.end(), [](const Drawn& d) {
    return d.file.find("nowhere") != std::string::npos;
  }));
}

TEST_F(BackgroundTest, AMissingDescriptionIsNamedOnceAndGivesNoObjects) {
  TDataMessageCapture capture;
  std::unique_ptr<TBackground> b = CreateBackground(kHarbour + "/../no-such-folder");
  b->Load();
  gfx.drawn.clear();
  b->Draw();
  EXPECT_FALSE(b->isFound);
  EXPECT_TRUE(b->Objects.empty());
  EXPECT_TRUE(gfx.drawn.empty());
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_NE(capture.lines[0].find("no-such-folder/Background.txt"), std::string::npos);
}

TEST_F(BackgroundTest, AScrollingPictureWrapsWithinItsWidthAndCoversBothSides) {
  TBackgroundImage* sky = Nth<TBackgroundImage>(1);
  ASSERT_NE(sky, nullptr);
  ASSERT_EQ(sky->Img->width, 40);
  // 2.5 a frame: sixteen frames make one whole width, which is offset 0 again.
  struct Row {
    int frames;
    float delta;
    float moveX;
  };
  const Row kRows[] = {{1, 1, 2.5f},
                       {14, 1, 37.5f},
                       {1, 1, 0},
                       {1, 1, 2.5f},
                       // A long frame after a pause: 2.5 + 250 is six widths and 12.5.
                       {1, 100, 12.5f}};
  for (const Row& r : kRows) {
    SetFrameDelta(r.delta);
    for (int k = 0; k < r.frames; ++k) Step(sky);
    EXPECT_FLOAT_EQ(sky->MoveX, r.moveX);
    const std::vector<Drawn> d = gfx.Of("sky.png");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_FLOAT_EQ(d[0].x, 100 + r.moveX);
    EXPECT_FLOAT_EQ(d[1].x, 100 + r.moveX - 40);
  }
  // Leftward the offset wraps the other way.
  SetFrameDelta(1);
  sky->Speed = -5;
  for (int k = 0; k < 3; ++k) Step(sky);
  EXPECT_FLOAT_EQ(sky->MoveX, 37.5f);
}

TEST_F(BackgroundTest, TheBoatRocksAndBobsWithinItsAmplitudesAboutItsHandle) {
  TBackgroundBoat* boat = Nth<TBackgroundBoat>();
  ASSERT_NE(boat, nullptr);
  float rotMin = 1e9f, rotMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
  // Swings of 0.02 and 0.03 a frame: 100 and 67 frames from one end to the other.
  for (int k = 0; k < 400; ++k) {
    Step(boat);
    const std::vector<Drawn> d = gfx.Of("boat.png");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].x, 300);
    EXPECT_EQ(d[0].hx, 8);
    EXPECT_EQ(d[0].hy, 6);
    // White and unscaled whatever its RGB says; its alpha is the background's.
    EXPECT_EQ(d[0].color.g, 255);
    EXPECT_EQ(d[0].sx, 1);
    EXPECT_EQ(d[0].alpha, 1);
    rotMin = std::min(rotMin, d[0].rot), rotMax = std::max(rotMax, d[0].rot);
    yMin = std::min(yMin, d[0].y), yMax = std::max(yMax, d[0].y);
  }
  EXPECT_GE(rotMin, -4);
  EXPECT_LE(rotMax, 4);
  EXPECT_LT(rotMin, -3.99f);
  EXPECT_GT(rotMax, 3.99f);
  EXPECT_GE(yMin, 300 - 3);
  EXPECT_LE(yMax, 300 + 3);
  EXPECT_LT(yMin, 300 - 2.99f);
  EXPECT_GT(yMax, 300 + 2.99f);
}

TEST_F(BackgroundTest, BirdsFadeInAndOutAlongTheirWayAndLeaveOnArrival) {
  TBackgroundBirdRoute* birds = Nth<TBackgroundBirdRoute>();
  ASSERT_NE(birds, nullptr);
  // The first flock of two sets off 500 ms after the first update.
  Step(birds, 0);
  Step(birds, 500);
  ASSERT_EQ(birds->Route.LiveCount(), 2);
  for (const TBackgroundBird& b : birds->Route.Birds) {
    if (!b.alive) continue;
    EXPECT_GE(b.x1, 0);  // "171,100,10,10" in the game frame
    EXPECT_LE(b.x1, 10);
    EXPECT_GE(b.x2, 1000);
    EXPECT_LE(b.x2, 1010);
  }
  // A sixteenth of the way a frame: alpha p / 0.1 up to a tenth of the way, 1 to nine
  // tenths, then down to 0.
  struct Row {
    int frame;
    float alpha;
  };
  const Row kRows[] = {{1, 0.625f}, {2, 1}, {8, 1}, {14, 1}, {15, 0.625f}};
  int frame = 1;  // the frame they set off on moved them once
  for (const Row& r : kRows) {
    while (frame < r.frame) {
      Step(birds);
      ++frame;
    }
    const std::vector<Drawn> d = gfx.Of("bird.png");
    ASSERT_EQ(d.size(), 2u) << "frame " << r.frame;
    EXPECT_NEAR(d[0].alpha, r.alpha, 1e-5f) << "frame " << r.frame;
    EXPECT_FLOAT_EQ(d[0].rot, 10);
    EXPECT_EQ(d[0].hx, 2);  // centred
  }
  Step(birds);  // p reaches 1: gone, not drawn
  EXPECT_EQ(birds->Route.LiveCount(), 0);
  EXPECT_TRUE(gfx.Of("bird.png").empty());
}

TEST_F(BackgroundTest, ATravellerFollowsTheTrackFadingAtItsBordersAndLeavesAtTheEnd) {
  TBackgroundRoute* route = Nth<TBackgroundRoute>();
  ASSERT_NE(route, nullptr);
  Step(route, 0);  // the first traveller sets off at once, and moves once
  ASSERT_EQ(route->LiveCount(), 1);
  struct Row {
    int frame;
    float x, alpha;
  };
  // Along "171,400 .. 1171,400" a sixteenth a frame; fading in to 0.25, out after 0.75.
  const Row kRows[] = {{2, 125, 0.5f}, {8, 500, 1}, {14, 875, 0.5f}};
  int frame = 1;
  for (const Row& r : kRows) {
    while (frame < r.frame) {
      Step(route);
      ++frame;
    }
    const std::vector<Drawn> d = gfx.Of("cart.png");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_NEAR(d[0].x, r.x, 1e-2f);
    EXPECT_EQ(d[0].y, 400);
    EXPECT_NEAR(d[0].alpha, r.alpha, 1e-4f);
    EXPECT_EQ(d[0].hx, 3);
    EXPECT_EQ(d[0].hy, 2);
  }
  while (frame < 15) {
    Step(route);
    ++frame;
  }
  EXPECT_EQ(route->LiveCount(), 1);
  Step(route);
  EXPECT_EQ(route->LiveCount(), 0);
  EXPECT_TRUE(gfx.Of("cart.png").empty());
}

TEST_F(BackgroundTest, CloudsFadeOverTheFirstAndLastPixelsOfTheirArea) {
  TBackgroundCloudArea* clouds = Nth<TBackgroundCloudArea>();
  ASSERT_NE(clouds, nullptr);
  Step(clouds, 0);
  Step(clouds, 1000);  // the first cloud enters at the left edge (x 100), speed 2
  ASSERT_EQ(clouds->Area.LiveCount(), 1);
  int drawnFrames = 0;
  float top = 0;
  // The clock stands still from here, so that no second cloud comes.
  for (int k = 0; k < 260 && clouds->Area.LiveCount() > 0; ++k) {
    Step(clouds, 0);
    for (const Drawn& d : gfx.Of("cloud.png")) {
      ++drawnFrames;
      const float fade = std::clamp(std::min(d.x - 100, 500 - d.x) / 128, 0.0f, 1.0f);
      EXPECT_NEAR(d.alpha, fade * 0.5f, 1e-4f) << "at x " << d.x;
      EXPECT_GE(d.x, 100);
      EXPECT_LE(d.x, 500);
      top = std::max(top, d.alpha);
    }
  }
  EXPECT_EQ(clouds->Area.LiveCount(), 0);  // it left at the right edge
  EXPECT_FLOAT_EQ(top, 0.5f);
  EXPECT_GT(drawnFrames, 190);
}

TEST_F(BackgroundTest, EmittersEmitOnTheirTimers) {
  struct Row {
    const char* kind;
    int index;     // in the file's objects
    int perBurst;  // particles an emission makes
    int beat;      // ms until the next emission is sure to have come
    int quiet;     // ms before which none comes
  };
  const Row kRows[] = {
      {"WATERFIELD", 8, 4, 200, 199}, {"WATERFALL", 9, 5, 100, 99},
      {"WATERFLOW", 10, 3, 150, 149}, {"FIREPLACE (flame and smoke)", 11, 6, 100, 99},
      {"SHINES", 12, 2, 600, 299},    {"STARFIELD", 13, 3, 250, 249},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.kind);
    TBackgroundObject* o = bg->Objects[static_cast<size_t>(r.index)].get();
    TParticlePackage* pool = nullptr;
    if (auto* e = dynamic_cast<TBackgroundEmitter*>(o)) pool = e->Package.get();
    if (auto* w = dynamic_cast<TBackgroundWaterfall*>(o)) pool = w->Fall.Package.get();
    ASSERT_NE(pool, nullptr);
    const int start = GameMilliSecs();
    o->Update();  // the first emission comes at once
    EXPECT_EQ(pool->LiveCount(), r.perBurst);
    clock.Sleep(start + r.quiet - GameMilliSecs());
    o->Update();
    EXPECT_EQ(pool->LiveCount(), r.perBurst);
    clock.Sleep(start + r.beat - GameMilliSecs());
    o->Update();
    EXPECT_EQ(pool->LiveCount(), 2 * r.perBurst);
  }
}

TEST_F(BackgroundTest, FlamesFlyWithinTheirDirectionsCountedFromStraightUp) {
  TBackgroundFirePlace* fire = Nth<TBackgroundFirePlace>();
  ASSERT_NE(fire, nullptr);
  // Five emissions, not drawn: every particle is still in the pool.
  for (int k = 0; k < 5; ++k) {
    clock.Sleep(100);
    fire->Update();
  }
  int flames = 0, smoke = 0;
  for (const TParticle& p : fire->Package->lightBlend_particles) {
    if (!p.isOnUse) continue;
    ++flames;
    // -20..20 degrees from straight up, 20..40 pixels (cut to whole pixels): always
    // upward, never far aside.
    EXPECT_LE(p.y2 - p.y1, -17) << p.x1 << "," << p.y1 << " -> " << p.x2 << "," << p.y2;
    EXPECT_LE(std::abs(p.x2 - p.x1), 15);
  }
  for (const TParticle& p : fire->Package->alphaBlend_particles) {
    if (!p.isOnUse) continue;
    ++smoke;
    EXPECT_EQ(p.r1, 0);           // black
    EXPECT_LE(p.y2 - p.y1, -36);  // as far as the farthest flame at least
  }
  EXPECT_EQ(flames, 15);
  EXPECT_EQ(smoke, flames);  // a standard fire sends up one puff a flame
}

TEST_F(BackgroundTest, AtHalfAlphaEveryObjectDrawsAtHalfItsAlphaButARouteFadingIn) {
  // The same background twice from the same seed, at full and at half alpha.
  std::vector<std::vector<Drawn>> runs[2];
  for (int run = 0; run < 2; ++run) {
    GameClock = TGameClock{};
    ASSERT_EQ(GameMilliSecs(), 0);
    plat::Looks().Seed(9);
    bg = LoadHarbour(nullptr);
    for (int k = 0; k < 160; ++k) {
      Frame(run == 0 ? 1.0f : 0.5f);
      runs[run].push_back(gfx.drawn);
    }
    EXPECT_FLOAT_EQ(BackgroundAlpha, run == 0 ? 1.0f : 0.5f);
  }
  int compared = 0, fadingIn = 0;
  for (size_t f = 0; f < runs[0].size(); ++f) {
    ASSERT_EQ(runs[0][f].size(), runs[1][f].size()) << "frame " << f;
    for (size_t k = 0; k < runs[0][f].size(); ++k) {
      const Drawn& full = runs[0][f][k];
      const Drawn& half = runs[1][f][k];
      ASSERT_EQ(full.file, half.file);
      // Faded, nothing is drawn solid: what lies under it must show through.
      EXPECT_NE(half.blend, plat::Blend::Solid) << full.file;
      if (full.file == "cart.png" && full.x < 250) {
        EXPECT_FLOAT_EQ(half.alpha, full.alpha) << "frame " << f;
        ++fadingIn;
      } else {
        EXPECT_NEAR(half.alpha, full.alpha / 2, 1e-5f) << full.file << " frame " << f;
      }
      ++compared;
    }
  }
  EXPECT_GT(fadingIn, 0);
  EXPECT_GT(compared, 1000);
  // At full alpha the opaque JPEG backdrop costs no blending.
  EXPECT_EQ(runs[0][0][0].file, "hills.jpg");
  EXPECT_EQ(runs[0][0][0].blend, plat::Blend::Solid);
}

}  // namespace
