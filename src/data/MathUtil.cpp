/*
 * Degree sine and cosine in float, through the shared degree-to-radian conversion.
 */
#include "data/MathUtil.h"

#include <cmath>

float SinD(float deg) { return std::sin(DegToRad(deg)); }

float CosD(float deg) { return std::cos(DegToRad(deg)); }
