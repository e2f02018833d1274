/*
 * Measures the milliseconds between frames and turns them into Delta, the frame length in units of
 * the target frame time. Every TDeltaTime is listed in All from construction to destruction.
 */
#include "app/DeltaTime.h"

#include <algorithm>

#include "platform/Platform.h"

TDeltaTime* DeltaTimer = nullptr;

namespace {
int NowMs() { return static_cast<int>(plat::Time().Millisecs()); }
}  // namespace

std::vector<TDeltaTime*>& TDeltaTime::All() {
  static std::vector<TDeltaTime*> list;
  return list;
}

TDeltaTime::TDeltaTime() { All().push_back(this); }

TDeltaTime::~TDeltaTime() { Destroy(); }

void TDeltaTime::Destroy() {
  auto& l = All();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

TDeltaTime* TDeltaTime::Create(float fps) {
  auto* t = new TDeltaTime();
  t->SetFPS(fps);
  return t;
}

void TDeltaTime::SetFPS(float fps) {
  dFps = fps;
  // Target frame length in milliseconds: 60 fps gives 16.67, so a 33 ms frame makes CurrDelta
  // about 2.
  dDelta = fps > 0 ? 1000.0f / fps : 0.0f;
}

void TDeltaTime::Update() {
  CurrTime = NowMs();
  ElapsedTime = CurrTime - OldTime;
  OldTime = CurrTime;
  // Once a second the frames counted since the last roll-over become CurrFps.
  if (CurrTime > CheckTime) {
    CheckTime = CurrTime + 1000;
    CurrFps = FPSCounter;
    FPSCounter = 0;
  } else {
    FPSCounter += 1;
  }
}

float TDeltaTime::CurrDelta() {
  if (dDelta == 0) return 0;
  return static_cast<float>(ElapsedTime) / dDelta;
}

void CreateDeltaTimer() {
  if (!DeltaTimer) {
    DeltaTimer = new TDeltaTime();
    DeltaTimer->SetFPS(60);
  }
}

void UpdateFrameTime() {
  CreateDeltaTimer();
  DeltaTimer->Update();
  Delta = DeltaTimer->CurrDelta();
  plat::Win().PollEvents();
}

void ResetFrameTime() {
  // 100 updates back to back leave ElapsedTime as the short gap between the last two.
  for (int i = 0; i < 100; ++i) UpdateFrameTime();
}
