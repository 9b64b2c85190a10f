#pragma once
// Constant data of the solar theory: the abridged VSOP87 series of the Earth and the IAU 1980
// nutation terms. Used by Sun.cpp only.

namespace sunseries {

// One periodic term: Amplitude x cos(Phase + Frequency x tau).
struct SeriesTerm {
    double Amplitude;
    double Phase;
    double Frequency;
};

// One nutation term: integer multipliers of D, M, M', F and Omega, then the coefficients of
// the nutation in longitude (Psi + PsiT x T) and in obliquity (Eps + EpsT x T), in 0.0001".
struct NutationTerm {
    int Multiplier[5];
    int Psi;
    double PsiT;
    int Eps;
    double EpsT;
};

extern const SeriesTerm kEarthL0[64];
extern const SeriesTerm kEarthL1[34];
extern const SeriesTerm kEarthL2[20];
extern const SeriesTerm kEarthL3[7];
extern const SeriesTerm kEarthL4[3];
extern const SeriesTerm kEarthL5[1];
extern const SeriesTerm kEarthB0[5];
extern const SeriesTerm kEarthB1[2];
extern const SeriesTerm kEarthR0[40];
extern const SeriesTerm kEarthR1[10];
extern const SeriesTerm kEarthR2[6];
extern const SeriesTerm kEarthR3[2];
extern const SeriesTerm kEarthR4[1];

extern const NutationTerm kNutation[63];

}  // namespace sunseries
