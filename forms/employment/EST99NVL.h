#pragma once
// Capital-forming benefit lines of Anlage N and Anlage N-Gre: one member table, two
// persistent class names. Only stored and loaded.
#include "forms/employment/zeile.h"

struct VLFelder {
    int m_Vertrag = 0;                // the contract, not interpreted
    PtString m_AnlageInstitut;        // where the benefits are invested
    double m_Vl = 0.0;                // the capital-forming benefits of the line
    PtDate m_EndeDerSperrfrist;       // end of the blocking period
    unsigned short m_b20Prozent = 0;  // the 20-per-cent case

    void Exchange(Members& m);
};

class EST99NVL : public Zeile<EST99NVL, VLFelder> {
public:
    static constexpr const char* kClassName = "EST99NVL";
    using Zeile::Zeile;
};

class EST99NGreVL : public Zeile<EST99NGreVL, VLFelder> {
public:
    static constexpr const char* kClassName = "EST99NGreVL";
    using Zeile::Zeile;
};
