#pragma once
// The ready-made particle effects: each emits a fixed pattern through the emitters of
// Particles.h. A pool of nullptr means DefaultParticlePackage(). Random values come from
// the looks stream, so they never change the game. Pictures used: 3 a drop, 5 and 12
// soft glows, 7 a ray, 8..11 flame and smoke puffs, 13 a star.

class TParticlePackage;

// 360 / step rays (integer) around (x, y) flying out to radius, tinted from (r, g, b) to
// an orange; stretch lengthens them.
void EmitRingBurst(float x, float y, float radius, int delay, int life, int step, int r, int g,
                   int b, float stretch, TParticlePackage* pool = nullptr);
// As EmitRingBurst, each ray delayed by a further random 0..life / 3.
void EmitStaggeredRingBurst(float x, float y, float radius, int delay, int life, int step, int r,
                            int g, int b, float stretch, TParticlePackage* pool = nullptr);
// Three rings of flame puffs (count, count / 2, count / 3) flying out to radius.
void EmitExplosion(float x, float y, float radius, int delay, int life, int count,
                   TParticlePackage* pool = nullptr);
void EmitMonsterDeath(float x, float y, TParticlePackage* pool = nullptr);
// 72 rays drawn in from a ring onto (x, y).
void EmitGatherBurst(float x, float y, int r, int g, int b, TParticlePackage* pool = nullptr);
void EmitStarBurst(float x, float y, TParticlePackage* pool = nullptr);
void EmitRisingSparkle(float x, float y, TParticlePackage* pool = nullptr);
void EmitAppearSparkle(float x, float y, TParticlePackage* pool = nullptr);
void EmitVanishSparkle(float x, float y, TParticlePackage* pool = nullptr);
void EmitChipSpark(float x, float y, int spread, int life, int delay,
                   TParticlePackage* pool = nullptr);
void EmitHammerSpark(float x, float y, int spread, int life, int delay,
                     TParticlePackage* pool = nullptr);
void EmitPotionSpark(float x, float y, int spread, int life, int delay,
                     TParticlePackage* pool = nullptr);
void EmitBookSpark(float x, float y, int spread, int life, int delay,
                   TParticlePackage* pool = nullptr);
// count flames snaking from (x, y) toward direction (degrees) over distance.
void EmitCrossFire(float x, float y, float direction, float distance, int life, int count,
                   int maxDelay, TParticlePackage* pool = nullptr);
void EmitBombTrail(float x, float y, float size, int delay, int life,
                   TParticlePackage* pool = nullptr);
void EmitWaterSparkle(float x, float y, int delay, int life, TParticlePackage* pool = nullptr);
void EmitFallingDropSmall(float x, float y, float endX, float fall, int delay, int life,
                          TParticlePackage* pool = nullptr);
void EmitFallingDropLarge(float x, float y, float endX, float fall, int delay, int life,
                          TParticlePackage* pool = nullptr);
void EmitCurvedDropSmall(float x, float y, float x2, float y2, float mx1, float my1, float mx2,
                         float my2, int delay, int life, TParticlePackage* pool = nullptr);
void EmitCurvedDropLarge(float x, float y, float x2, float y2, float mx1, float my1, float mx2,
                         float my2, int delay, int life, TParticlePackage* pool = nullptr);
void EmitFountainDrop(float x, float y, float height, float reach, int delay, int life,
                      TParticlePackage* pool = nullptr);
void EmitFlame(float x, float y, int life, float size, TParticlePackage* pool = nullptr);
// A drop flowing along a straight line from (x, y) to (x2, y2), grey of that brightness
// (0..255), alpha from `alpha` down to 0; size 0 large, 1 small, 2 tiny.
void EmitFlowDrop(float x, float y, float x2, float y2, int size, int brightness, float alpha,
                  int delay, int life, TParticlePackage* pool = nullptr);
// A flame of a hearth or brazier licking from (x, y) to (x2, y2), tinted (r, g, b) and
// drawn as light; size scales it (1 a full flame).
void EmitHearthFlame(float x, float y, float x2, float y2, int r, int g, int b, float size,
                     int delay, int life, TParticlePackage* pool = nullptr);
// A dark puff of smoke drifting from (x, y) to (x2, y2), growing as it fades.
void EmitSmokePuff(float x, float y, float x2, float y2, int delay, int life,
                   TParticlePackage* pool = nullptr);
// A glint at (x, y) in (r, g, b): it flares up, turns a little and goes out.
void EmitGlint(float x, float y, int r, int g, int b, int delay, int life,
               TParticlePackage* pool = nullptr);
// A white star at (x, y) that twinkles once.
void EmitTwinkleStar(float x, float y, int delay, int life, TParticlePackage* pool = nullptr);
