#pragma once
// One tax payment of a return; the return variant holds them in a set. Stored data for
// the host: nothing in the module reads them.
#include "frame/contract.h"
#include "frame/sets.h"

class EST99SteuerZahlung : public ContractMap<EST99SteuerZahlung, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99SteuerZahlung";

    explicit EST99SteuerZahlung(PtBase* db);
    EST99SteuerZahlung(StFormularDimension* record, int existing);
    ~EST99SteuerZahlung() override;

    int ExchangeData(StDataExchange* x) override;

    // Declared apart from the stored order: the year comes fifth here but is visited first.
    int m_SteuerArt = 0;
    int m_Typ = 0;
    int m_Zurechenbarkeit = 0;
    int m_Quartal = 0;
    int m_FuerJahr = 0;
    double m_Betrag = 0.0;
    PtString m_Bezeichnung;
    PtDate m_ZahlDatum;
};

class EST99SteuerZahlungSet : public SubRecordSet<EST99SteuerZahlung> {
public:
    using SubRecordSet::SubRecordSet;
};
class EST99SteuerZahlungDSet : public ResultSet<EST99SteuerZahlung> {};
