#pragma once
// The lump sum of one professional group in Anlage N and Anlage N-Gre: one member table,
// two persistent class names. The holder's member tells the group; nothing here writes
// the group's name or computes an allowance.
#include "forms/employment/zeile.h"

struct PBBerufsgruppeFelder {
    PtString m_BezeichnungBerufsgruppe;  // name of the professional group
    int m_AnzahlMonate = 0;              // number of months
    double m_SumWKO = 0.0;               // sum of the work expenses of the group

    void Exchange(Members& m);
};

class EST99NPBBerufsgruppe : public Zeile<EST99NPBBerufsgruppe, PBBerufsgruppeFelder> {
public:
    static constexpr const char* kClassName = "EST99NPBBerufsgruppe";
    using Zeile::Zeile;
};

class EST99NGrePBBerufsgruppe : public Zeile<EST99NGrePBBerufsgruppe, PBBerufsgruppeFelder> {
public:
    static constexpr const char* kClassName = "EST99NGrePBBerufsgruppe";
    using Zeile::Zeile;
};
