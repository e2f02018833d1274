// The whole game as a player gets it, autoplayed from the main menu, in a real OpenGL
// window but on a virtual 60 Hz clock, so that a campaign of hours of game time runs in
// minutes. It measures the process's resident memory: the peak (VmHWM) at the end, and
// the resident size (with the textures' share) at every change of screen, pop-up and
// stage and at every new peak a megabyte above the last one. Every frame is updated;
// with --draw-every K only every K-th frame is drawn and presented (pictures are still
// loaded when their screens are set up, and on their first draw).
//   xvfb-run -a -s "-screen 0 1366x768x24" build/bench/bench_campaign --until-stage 2
// Options: --frames N (default 600000), --until-stage S (stop when stage S begins; 0:
// the whole campaign), --draw-every K (default 1), --seed N (default 1), --user-dir DIR
// (default: a new folder under /tmp). The last line reads
// "peak_rss_mb <MB> frames <N> stage <S> seconds <wall> fps <frames per wall second>".

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Control.h"
#include "app/PopUp.h"
#include "app/Screen.h"
#include "app/System.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "profile/Profile.h"

namespace {

// One field of /proc/self/status, in kB; -1 when missing.
long StatusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string want = std::string(field) + ":";
  while (std::getline(in, line)) {
    if (line.compare(0, want.size(), want) == 0)
      return std::strtol(line.c_str() + want.size(), nullptr, 10);
  }
  return -1;
}

struct Options {
  int frames = 600000;
  int untilStage = 0;
  int drawEvery = 1;
  uint64_t seed = 1;
  std::string userDir;
};

bool ParseInt(const char* text, long lo, long* out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (!end || *end != 0 || v < lo) return false;
  *out = v;
  return true;
}

bool Parse(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return false;
    const char* v = argv[++i];
    long n = 0;
    if (a == "--user-dir") {
      o->userDir = v;
    } else if (a == "--frames" && ParseInt(v, 1, &n)) {
      o->frames = static_cast<int>(n);
    } else if (a == "--until-stage" && ParseInt(v, 0, &n)) {
      o->untilStage = static_cast<int>(n);
    } else if (a == "--draw-every" && ParseInt(v, 1, &n)) {
      o->drawEvery = static_cast<int>(n);
    } else if (a == "--seed" && ParseInt(v, 0, &n)) {
      o->seed = static_cast<uint64_t>(n);
    } else {
      return false;
    }
  }
  return true;
}

// The OpenGL drawing layer, presenting only every K-th frame, with the virtual clock
// stepping one 60 Hz frame at every presentation asked for. Everything else goes
// straight through.
class SteppedGraphics final : public plat::Graphics {
 public:
  SteppedGraphics(plat::Graphics& real, plat::VirtualClock& clock, int drawEvery)
      : g_(real), clock_(clock), every_(drawEvery) {}

  int frames = 0;
  // Called after every frame (the stage and screen watch).
  std::function<void()> afterFrame;

  void SetClsColor(int r, int gg, int b) override { g_.SetClsColor(r, gg, b); }
  void Cls() override {
    if (Drawn()) g_.Cls();
  }
  void Flip() override {
    if (Drawn()) {
      g_.Flip();
    }
    ++frames;
    clock_.Advance(1000.0 / 60.0);
    if (afterFrame) afterFrame();
  }
  void SetVirtualGraphics(int w, int h, int mode) override { g_.SetVirtualGraphics(w, h, mode); }
  float CanvasOffsetX() const override { return g_.CanvasOffsetX(); }
  float CanvasOffsetY() const override { return g_.CanvasOffsetY(); }
  float VirtualScale() const override { return g_.VirtualScale(); }
  void SetOrigin(float x, float y) override { g_.SetOrigin(x, y); }
  void GetOrigin(float& x, float& y) const override { g_.GetOrigin(x, y); }
  void SetViewport(int x, int y, int w, int h) override { g_.SetViewport(x, y, w, h); }
  void SetColor(int r, int gg, int b) override { g_.SetColor(r, gg, b); }
  plat::Color GetColor() const override { return g_.GetColor(); }
  void SetAlpha(float a) override { g_.SetAlpha(a); }
  float GetAlpha() const override { return g_.GetAlpha(); }
  void SetBlend(plat::Blend b) override { g_.SetBlend(b); }
  plat::Blend GetBlend() const override { return g_.GetBlend(); }
  void SetScale(float sx, float sy) override { g_.SetScale(sx, sy); }
  void GetScale(float& sx, float& sy) const override { g_.GetScale(sx, sy); }
  void SetRotation(float d) override { g_.SetRotation(d); }
  float GetRotation() const override { return g_.GetRotation(); }
  plat::ImageRef LoadImage(const std::string& path, int flags) override {
    return g_.LoadImage(path, flags);
  }
  plat::ImageRef LoadAnimImage(const std::string& path, int fw, int fh, int first, int count,
                               int flags) override {
    return g_.LoadAnimImage(path, fw, fh, first, count, flags);
  }
  plat::ImageRef CreateImage(int w, int h, const uint8_t* rgba, int flags) override {
    return g_.CreateImage(w, h, rgba, flags);
  }
  void SetImageHandle(plat::Image& img, float x, float y) override { g_.SetImageHandle(img, x, y); }
  void MidHandleImage(plat::Image& img) override { g_.MidHandleImage(img); }
  void DrawImage(const plat::Image& img, float x, float y, int frame) override {
    if (Drawn()) g_.DrawImage(img, x, y, frame);
  }
  void DrawImageRect(const plat::Image& img, float x, float y, float w, float h,
                     int frame) override {
    if (Drawn()) g_.DrawImageRect(img, x, y, w, h, frame);
  }
  void DrawSubImageRect(const plat::Image& img, float x, float y, float w, float h, float sx,
                        float sy, float sw, float sh, float hx, float hy, int frame) override {
    if (Drawn()) g_.DrawSubImageRect(img, x, y, w, h, sx, sy, sw, sh, hx, hy, frame);
  }
  void DrawRect(float x, float y, float w, float h) override {
    if (Drawn()) g_.DrawRect(x, y, w, h);
  }
  void DrawLine(float x1, float y1, float x2, float y2) override {
    if (Drawn()) g_.DrawLine(x1, y1, x2, y2);
  }
  plat::FontRef LoadFont(const std::string& path, int size, bool smooth) override {
    return g_.LoadFont(path, size, smooth);
  }
  void SetFont(const plat::FontRef& font) override { g_.SetFont(font); }
  plat::FontRef GetFont() const override { return g_.GetFont(); }
  void DrawText(const std::string& text, float x, float y) override {
    if (Drawn()) g_.DrawText(text, x, y);
  }
  int TextWidth(const std::string& text) const override { return g_.TextWidth(text); }
  int TextHeight(const std::string& text) const override { return g_.TextHeight(text); }
  bool Screenshot(const std::string& path) override { return g_.Screenshot(path); }
  int DrawCallsLastFrame() const override { return g_.DrawCallsLastFrame(); }
  int64_t TextureBytes() const override { return g_.TextureBytes(); }

 private:
  bool Drawn() const { return frames % every_ == 0; }

  plat::Graphics& g_;
  plat::VirtualClock& clock_;
  int every_;
};

// Prints the resident size at each change of screen, pop-up and stage, and at each new
// peak a megabyte above the last one printed; ends the run when the stage asked for begins.
class Watch {
 public:
  explicit Watch(int untilStage) : until_(untilStage) {}

  int stage = 0;

  void Step(int frame) {
    TScreen* s = Control::CurrScreen;
    const std::string screen = s ? s->Name : "";
    const std::string popUp = s && !s->ShowedPopUps.empty() ? s->ShowedPopUps.back()->Name : "";
    const int nowStage = CurrProfile ? CurrProfile->CurrStageID : 0;
    const long peakKb = StatusKb("VmHWM");
    if (screen != screen_ || popUp != popUp_ || nowStage != stage ||
        peakKb >= printedPeakKb_ + 1024) {
      std::printf(
          "MEMORY frame %d stage %d screen %s popup %s rss_mb %.1f peak_mb %.1f tex_mb %.1f "
          "anon_mb %.1f file_mb %.1f shm_mb %.1f heap_mb %.1f mmap_mb %.1f\n",
          frame, nowStage, screen.empty() ? "-" : screen.c_str(),
          popUp.empty() ? "-" : popUp.c_str(), StatusKb("VmRSS") / 1024.0, peakKb / 1024.0,
          plat::Gfx().TextureBytes() / 1e6, StatusKb("RssAnon") / 1024.0,
          StatusKb("RssFile") / 1024.0, StatusKb("RssShmem") / 1024.0, mallinfo2().uordblks / 1e6,
          mallinfo2().hblkhd / 1e6);
      screen_ = screen;
      popUp_ = popUp;
      stage = nowStage;
      printedPeakKb_ = peakKb;
    }
    if (until_ > 0 && nowStage >= until_ && !ExitRequested) RequestExit();
  }

 private:
  int until_;
  std::string screen_, popUp_;
  long printedPeakKb_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, &o)) {
    std::fprintf(stderr,
                 "usage: bench_campaign [--frames N] [--until-stage S] [--draw-every K] "
                 "[--seed N] [--user-dir DIR]\n");
    return 2;
  }
  if (o.userDir.empty()) {
    char dir[] = "/tmp/avalorn-campaign-XXXXXX";
    if (!::mkdtemp(dir)) return 1;
    o.userDir = dir;
  }
  plat::PlatformOptions po;
  std::string error;
  if (!plat::Init(po, &error)) {
    std::fprintf(stderr, "bench_campaign: %s\n", error.c_str());
    return 1;
  }
  plat::VirtualClock clock(1000);
  SteppedGraphics stepped(plat::Gfx(), clock, o.drawEvery);
  Watch watch(o.untilStage);
  stepped.afterFrame = [&] { watch.Step(stepped.frames); };
  plat::Install(nullptr, &stepped, nullptr, nullptr, &clock);
  plat::Win().SetVSync(false);

  TStartOptions start;
  start.windowed = true;
  start.autoplay = true;
  start.seed = o.seed;
  start.frames = o.frames;
  start.userDir = o.userDir;
  const auto t0 = std::chrono::steady_clock::now();
  const int code = StartGame(start);
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("peak_rss_mb %.1f frames %d stage %d seconds %.1f fps %.0f\n",
              StatusKb("VmHWM") / 1024.0, stepped.frames, watch.stage, secs,
              secs > 0 ? stepped.frames / secs : 0.0);
  std::fflush(stdout);
  ReleaseAppResources();
  plat::Uninstall();
  plat::Shutdown();
  return code;
}
