#pragma once
// The description-and-amount lines of the work expenses: work equipment, the professional
// association and further expenses of Anlage N, and the work equipment and further
// expenses of Anlage N-Gre, which take the names of their Anlage N twins. Only stored and
// loaded; the amount is exchanged before the description.
#include "forms/employment/zeile.h"

struct ArbeitsmittelFelder {
    PtString m_Bezeichnung;  // the item of work equipment
    double m_Aufwand = 0.0;  // what it cost

    void Exchange(Members& m);
};

struct WeiterWerbKostenFelder {
    PtString m_Bezeichnung;  // the further expense
    double m_Kosten = 0.0;   // its cost

    void Exchange(Members& m);
};

// The association's description is stored as "m_Bezeichung", as it always was.
struct BerufsverbandFelder {
    PtString m_Bezeichung;   // the association
    double m_Beitrag = 0.0;  // the contribution paid to it

    void Exchange(Members& m);
};

class EST99NArbeitsmittel : public Zeile<EST99NArbeitsmittel, ArbeitsmittelFelder> {
public:
    static constexpr const char* kClassName = "EST99NArbeitsmittel";
    using Zeile::Zeile;
};

class EST99NGreArbeitsmittel : public Zeile<EST99NGreArbeitsmittel, ArbeitsmittelFelder> {
public:
    static constexpr const char* kClassName = "EST99NGreArbeitsmittel";
    using Zeile::Zeile;
};

class EST99NWeiterWerbKosten : public Zeile<EST99NWeiterWerbKosten, WeiterWerbKostenFelder> {
public:
    static constexpr const char* kClassName = "EST99NWeiterWerbKosten";
    using Zeile::Zeile;
};

class EST99NGreWeiterWerbKosten : public Zeile<EST99NGreWeiterWerbKosten, WeiterWerbKostenFelder> {
public:
    static constexpr const char* kClassName = "EST99NGreWeiterWerbKosten";
    using Zeile::Zeile;
};

class EST99NBerufsverband : public Zeile<EST99NBerufsverband, BerufsverbandFelder> {
public:
    static constexpr const char* kClassName = "EST99NBerufsverband";
    using Zeile::Zeile;
};
