// The value types' text forms, tracks and transforms, and the number conversions.

#include <cmath>

#include "FuzzCommon.h"
#include "data/Dim.h"
#include "data/RGB.h"
#include "data/TFR.h"
#include "data/Track.h"
#include "data/Transform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Quiet();
  std::string text = Text(data, size);
  (void)TextToInt(text);
  (void)TextToFloat(text);
  (void)UpperCase(text);
  (void)EncodeForFile(text);
  // The dimension's text form is read back in, so whatever the writer produces from fuzzed input
  // goes through the reader too.
  TDim d = DimFromText(text);
  (void)DimFromText(d.ToString());
  (void)RGBFromText(text).ToString();
  TTFR t = TFRFromText(text);
  (void)t.GetSplatPer(0.5f);
  TTrack track = TrackFromText(text);
  TTransform tr = TransformFromText(text);
  // Each position, including negative, past-one and NaN ones, is applied to the track and the
  // transform read from the same bytes.
  for (float per : {-1.0f, 0.0f, 0.25f, 0.5f, 1.0f, 2.0f, NAN}) {
    TDim out;
    track.PutDim(out, per);
    TTFR o;
    tr.PutTfr(o, per);
    float sx, sy, rot;
    tr.PutSolidToVar(sx, sy, rot, per);
  }
  // SplitIn runs only on a track that has dimensions; Sort runs on both values whatever they hold.
  if (!track.dim.empty()) track.SplitIn(0.5f);
  track.Sort();
  tr.Sort();
  return 0;
}
