#pragma once
// Particles: pictures whose alpha, scale, rotation, colour and position each run from a
// start to an end value over a fixed lifetime on the game clock. They live in pools made
// once (TParticlePackage, one per visual layer) and are emitted with every parameter at
// once; drawing a pool is what advances its particles, so a pool that is not drawn stands
// still and catches up from the clock when it is drawn again.
//
// Blend values: 3 is alpha blending, 4 additive light. A pool keeps one array per blend;
// emission takes the first free slot of that array and a full array drops the emission.

#include <memory>
#include <string>
#include <vector>

#include "data/Img.h"
#include "data/RGB.h"
#include "platform/Graphics.h"

class TParticlePackage;

inline constexpr int kBlendAlpha = 3;  // particle blend value: alpha blending
inline constexpr int kBlendLight = 4;  // particle blend value: additive light

class TParticle {
 public:
  TParticle();
  ~TParticle();
  TParticle(TParticle&&) noexcept;
  TParticle& operator=(TParticle&&) noexcept;
  TParticle(const TParticle&) = delete;
  TParticle& operator=(const TParticle&) = delete;

  int myPackageIndex = 0;                                // slot in its pool array
  int startTime = 0, lifeTime = 1, endTime = 1;          // game-clock milliseconds
  float a1 = 0, a2 = 0;                                  // alpha, start and end
  float sx1 = 1, sx2 = 1, sy1 = 1, sy2 = 1;              // scale, start and end
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;                  // route start and end point
  float mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;              // route control points
  float rot1 = 0, rot2 = 0;                              // rotation in degrees
  float r1 = 0, g1 = 0, b1 = 0, r2 = 0, g2 = 0, b2 = 0;  // colour 0..255
  float w1 = 0, w2 = 0, h1 = 0, h2 = 0;                  // orbit: horizontal and vertical radius
  float posRotX1 = 0, posRotX2 = 0, posRotY1 = 0, posRotY2 = 0;  // orbit: angles for x, y
  float posRotX = 0, posRotY = 0, width = 0, height = 0;         // orbit: current angles, radii
  float ox = 0, oy = 0;                                          // orbit centre
  float alpha = 0, rotation = 0;
  int r = 255, g = 255, b = 255;
  float sx = 1, sy = 1;
  // An own picture drawn instead of ParticleImages[n]; none of the emitters sets one.
  plat::ImageRef image;
  TImgRef img;
  int n = 0;  // index into ParticleImages
  float x = 0, y = 0;
  int blend = kBlendLight;
  int visible = 0;  // 1 once the start time is reached
  // Takes this particle's slot when it dies. startTime then holds its delay after that
  // death, not a clock time.
  std::unique_ptr<TParticle> subPart;
  TParticlePackage* package = nullptr;
  float per = 0;              // progress 0..1
  int PositioningType = 0;    // 0 route, 1 orbit
  int isUsingBothPoints = 0;  // route: 1 cubic, 0 quadratic through (mx1, my1), -1 line
  // Per channel, 1 = eased with sin(90 deg x per): fast at first, gentle at the end.
  int isAlphaSin = 0, isScaleXSin = 0, isScaleYSin = 0, isRotationSin = 0, isRouteSin = 0,
      isColorSin = 0, isDistWidthSin = 0, isDistHeightSin = 0, isRouteRotRotationXSin = 0,
      isRouteRotRotationYSin = 0;
  // 1 while the slot is taken. Changed through Reset, destroy and Clear, which keep the
  // pool's count of taken slots; a plain write leaves that count wrong.
  int isOnUse = 0;
  int isAlphaBack = 0;  // 1 = alpha fades in over the first quarter, out over the last

  int Free();
  // Moves both times by f x lifeTime (rounded); f = 1 puts the particle one life later.
  int MoveInTime(float f);
  // Advances to GameMilliSecs() and draws with the pool's alpha factor and offset; 1 when
  // drawn. A particle that dies in this call is drawn once more at its end values.
  int draw(float alphaFactor, float offsetX, float offsetY);
  int _updatePer(int now);
  int _updateAlpha();
  int _updateScale();
  int _updateRotation();
  int _updateColor();
  int _updatePosition();
  int _updateDistance();
  int _updateRotPosRotation();
  int _updateRotationPosition();
  // Advances every channel to GameMilliSecs(); at the end of the life, destroy.
  int update();
  // Frees the slot; a sub-particle takes it over.
  int destroy();
  // Every channel, time, flag, position and the picture index to 0; the positioning
  // type, blend, pool and sub-particle stay.
  int Clear();
  int Reset();  // isOnUse = 1, per = 0
  int SetAlphaAndScaleSin();
  int SetAlphaScaleAndRotationSin();
  int SetAlphaSin();
  int SetScaleXSin();
  int SetScaleYSin();
  int SetScaleSin();
  int SetRotationSin();
  int SetRouteSin();
  int SetColorSin();
  int SetDistWidthSin();
  int SetDistHeightSin();
  int SetRouteRotRotationXSin();
  int SetRouteRotRotationYSin();

  // One step at the clock time now without destroying: every channel computed, visible
  // set; true when the life is over (per reached 1). update and the pools run on this.
  bool Step(int now);

 private:
  friend class TParticlePackage;
  float _alphaAt(float q) const;
  void _routeAt(float q);
  void _orbitAt(float qw, float qh, float qx, float qy);
  void _drawTo(plat::Graphics& gfx, float alphaFactor, float offsetX, float offsetY) const;
  void _destroy(int now);
  // Whether this particle is the one in its pool's slot myPackageIndex.
  bool _inSlot() const;
  // Takes or frees the slot, keeping the pool's slot bookkeeping.
  void _setOnUse(int v);
};

class TParticlePackage {
 public:
  explicit TParticlePackage(int size = 1500);
  ~TParticlePackage();
  TParticlePackage(const TParticlePackage&) = delete;
  TParticlePackage& operator=(const TParticlePackage&) = delete;

  std::vector<TParticle> lightBlend_particles;  // blend 4
  std::vector<TParticle> alphaBlend_particles;  // blend 3
  int Max_Particles = 1500;                     // size of each array
  int i = 0;                                    // scan cursor of the pool operations
  int Counter = 0;                              // particles drawn by the last draw
  float PackageAlpha = 1.0f;                    // multiplies every particle's alpha
  float Ax = 0, Ay = 0;                         // added to every particle's position

  // Empties both arrays; the pool takes no emission afterwards.
  int Free();
  // Advances every particle to GameMilliSecs() and draws the alpha-blended ones, then
  // the light ones over them. Leaves the drawing state as the last particle set it.
  int draw();
  // Puts p into the slot index of the array of its blend (moving it there), replacing
  // what was there. Returns the particle in its slot, or null for another blend.
  TParticle* PutSubParticle(TParticle* p, int index);
  // The first free particle of the array of that blend, or null when it is full or the
  // blend is neither 3 nor 4.
  TParticle* GetMyFreeParticle(int blend);
  // Frees every slot at once; the next emission takes slot 0 again.
  int Clear();
  int MoveInTime(float f);

  // Advances every particle to the clock time now, as draw does, without drawing.
  // Returns how many are visible. Particles that end here are freed.
  int Update(int now);
  // Particles taken (waiting or running) in both arrays.
  int LiveCount() const { return live_[0] + live_[1]; }

  // Sub-particles made for a later emission; the emission they are given to takes them.
  std::vector<std::unique_ptr<TParticle>> pendingSubParts;

 private:
  friend class TParticle;
  std::vector<TParticle>& ArrayOf(int blend);
  int _pass(int now, plat::Graphics* gfx);
  void _taken(int arr, int slot);
  void _freed(int arr, int slot);
  // Per array (0 alpha, 1 light): taken slots, one past the highest taken slot, and the
  // lowest slot that may be free. They keep a pool of 4000 with a few live particles from
  // walking every slot each frame, and first-fit emission from rescanning full slots.
  int live_[2] = {0, 0};
  int top_[2] = {0, 0};
  int lowFree_[2] = {0, 0};
};

// The particle pictures, by index; filled by LoadParticleImages.
extern std::vector<TImgRef> ParticleImages;

// Reads the list file (a path under BaseDir, one picture path under BaseDir a line, or
// "atlas path|entry") and makes ParticleImages from it, each picture centre-handled. A line whose
// picture cannot be loaded is skipped, so the pictures after it move down one index. Returns the
// count.
int LoadParticleImages(const std::string& path);

std::unique_ptr<TParticlePackage> CreateParticlePackage(int size);
// The pool used when an emitter or a draw is given none (1500 + 1500 particles). Made on
// its first use: start-up calls it once, so that play never allocates it.
TParticlePackage& DefaultParticlePackage();
int DrawParticles(TParticlePackage* pool = nullptr);
// DrawParticles, then the drawing state back to plain (white, alpha blending, alpha 1,
// scale 1, no rotation): what an owner drawing a pool among other pictures wants.
int DrawParticlesAndReset(TParticlePackage* pool = nullptr);
int ClearParticles(TParticlePackage* pool = nullptr);

// sub = 1 makes a particle outside every pool, kept by pool until it is given to another
// emission as its subPart (startTime is then its delay after the parent's death).
// Returns the particle, or null when the array of that blend is full.
TParticle* EmitRouteParticle(int sub, int n, int x1, int y1, int x2, int y2, int mx1, int my1,
                             int mx2, int my2, int r1, int g1, int b1, int r2, int g2, int b2,
                             float a1, float a2, float sx1, float sx2, float sy1, float sy2,
                             float rot1, float rot2, int blend, int delay, int life,
                             TParticlePackage* pool = nullptr, int bothPoints = 0,
                             TParticle* subPart = nullptr, int alphaSin = 0, int scaleXSin = 0,
                             int scaleYSin = 0, int rotationSin = 0, int routeSin = 0,
                             int colorSin = 0);

TParticle* EmitOrbitParticle(int sub, int n, int ox, int oy, float w1, float w2, float h1, float h2,
                             float posRotX1, float posRotX2, float posRotY1, float posRotY2, int r1,
                             int g1, int b1, int r2, int g2, int b2, float a1, float a2, float sx1,
                             float sx2, float sy1, float sy2, float rot1, float rot2, int blend,
                             int delay, int life, TParticlePackage* pool = nullptr,
                             TParticle* subPart = nullptr, int alphaSin = 0, int scaleXSin = 0,
                             int scaleYSin = 0, int rotationSin = 0, int colorSin = 0,
                             int distWidthSin = 0, int distHeightSin = 0, int rotXSin = 0,
                             int rotYSin = 0);

// A quadratic route through (mx1, my1), one colour, scale s1 -> s2 on both axes.
TParticle* EmitCurveParticle(int sub, int n, int x1, int y1, int x2, int y2, int mx1, int my1,
                             const TRGB& colour, float a1, float a2, float s1, float s2, float rot1,
                             float rot2, int blend, int delay, int life,
                             TParticlePackage* pool = nullptr);

// A straight line, one colour, scale s1 -> s2 on both axes, no rotation.
TParticle* EmitLineParticle(int n, int x1, int y1, int x2, int y2, int r, int g, int b, float a1,
                            float a2, float s1, float s2, int blend, int delay, int life,
                            TParticlePackage* pool = nullptr);

// As EmitLineParticle on a quadratic route through (mx1, my1), with isAlphaBack: alpha goes
// a1 -> a2, holds, and goes back to a1.
TParticle* EmitFadingCurveParticle(int n, int x1, int y1, int x2, int y2, int mx1, int my1, int r,
                                   int g, int b, float a1, float a2, float s1, float s2, int blend,
                                   int delay, int life, TParticlePackage* pool = nullptr);
