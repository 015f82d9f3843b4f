/*
 * Sets a floor by redrawing, so k must stay below m.
 */
#include "model/RandomSource.h"

int CRandomSource::DrawAtLeast(int m, int k) {
    int r = Draw(m);
    while (r < k)
        r = Draw(m);
    return r;
}
