#pragma once
// Travel-to-work lines of Anlage N and Anlage N-Gre. Both carry the same members but for
// the name of the manual-entry flag; only the N-Gre line computes its travel costs.
#include "forms/employment/zeile.h"

// The members the two lines share, exchanged after the flag that each line names itself.
struct FahrtkostenFelder {
    PtString m_Arbeitsstaette;   // place of work
    PtDate m_EinsatzVon;         // first day of the assignment at this place
    PtDate m_EinsatzBis;         // last day of the assignment at this place
    int m_AnzahlTage = 0;        // number of days travelled
    int m_Entfernung = 0;        // distance to the place of work, whole kilometres
    double m_KmPauschale = 0.0;  // kilometre lump sum; stored only
    double m_Betrag = 0.0;       // amount per kilometre and day

    void ExchangeShared(Members& m);
};

struct NFahrtkostenFelder : FahrtkostenFelder {
    unsigned short m_fManuell = 0;  // manual entry; nothing here reads it

    void Exchange(Members& m);
};

struct NGreFahrtkostenFelder : FahrtkostenFelder {
    unsigned short m_bManuell = 0;  // manual entry; nothing here reads it

    void Exchange(Members& m);
};

class EST99NFahrtkosten : public Zeile<EST99NFahrtkosten, NFahrtkostenFelder> {
public:
    static constexpr const char* kClassName = "EST99NFahrtkosten";
    using Zeile::Zeile;
};

class EST99NGreFahrtkosten : public Zeile<EST99NGreFahrtkosten, NGreFahrtkostenFelder> {
public:
    static constexpr const char* kClassName = "EST99NGreFahrtkosten";
    using Zeile::Zeile;

    // Distance times days times the amount, rounded up to whole DM. Reads the members as
    // they stand, bound or not, and writes nothing.
    double CalcFahrtKosten();
};
