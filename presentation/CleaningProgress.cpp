/*
 * Each frame, turns the cleaned and total bush counts into a fraction and writes it to the fill
 * image, if both exist.
 */
#include "presentation/CleaningProgress.h"

#include <algorithm>

#include "cleaning/BushManeger.h"

float CleaningProgress::Fraction(int cleaned, int total) {
  if (total <= 0) return 0;
  // The casts keep the division fractional: 3 of 12 gives 0.25, not 0.
  return std::clamp(float(cleaned) / float(total), 0.0f, 1.0f);
}

void CleaningProgress::Update() {
  if (!fill || !BushManeger::Maneger) return;
  const BushManeger& bushes = *BushManeger::Maneger;
  fill->SetFillAmount(Fraction(bushes.totalbushhadclean, bushes.sumbush));
}
