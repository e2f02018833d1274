#pragma once
// A motion path: TDim keys placed at positions 0..1, straight or Bezier between them.

#include <string>
#include <vector>

#include "data/Dim.h"

class TTrack {
 public:
  std::vector<TDim> dim;

  TDim GetDim(float per) const;
  // Fills d for the point per. A track without keys leaves d as it was.
  void PutDim(TDim& d, float per) const;
  void PutIn(const TDim& d);  // adds a key and re-sorts
  void SplitIn(float per);    // a key at per holding the track's value there
  void RemoveDim(int i);
  // Ascending position, compared in thousandths.
  void Sort();
  // The two keys around per and the blend factor between them; at or past the last
  // key, or before the first, both are the last key and t is 1. False without keys.
  bool FindTwo(float per, int& first, int& second, float& t) const;
  TTrack Copy() const;
  void Free();
  // The keys' text forms joined by "|".
  std::string ToString() const;
  void FromString(const std::string& text);
};

TTrack TrackFromText(const std::string& text);
// Two keys with the second at 0 become 0 and 1.
TTrack TrackFromDims(const std::vector<TDim>& keys);
// One track per top-level entry of a block data file.
std::vector<TTrack> LoadTracks(const std::string& path);
// One "Track" entry per track; false with *error set when the file was not written.
bool SaveTracks(const std::vector<TTrack>& tracks, const std::string& path,
                std::string* error = nullptr);
