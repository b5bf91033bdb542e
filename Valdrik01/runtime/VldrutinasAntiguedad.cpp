#include "runtime/Vldrutinas.h"

RangoAntiguedad grafAntSdo[6] = {
    {-99999999, 0, 0}, {1, 30, 0}, {31, 60, 0}, {61, 90, 0}, {91, 99999999, 0}, {0, 0, 0},
};
