// Small numeric helpers shared by the whole program.
#pragma once

// The absolute value of `value` times `factor`, rounded to the nearest
// integer with halves rounded up (toward positive infinity): factor 1 gives 3
// for 2.5 and for -2.5; a negative factor gives a negative result (-7.5 rounds
// to -7). Not-a-number gives 0; results beyond the int range are clamped.
int ScaleAndRound(double factor, double value);
