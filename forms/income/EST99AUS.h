#pragma once
// Anlage AUS: foreign income and foreign tax. A return may hold several, hence the form set.
#include "forms/income/EST99AUSEinkuenfte.h"
#include "forms/income/EST99AUSWeitereAngaben.h"

class EST99AUS : public ContractMap<EST99AUS, FormularMapBase> {
public:
    static constexpr const char* kClassName = "EST99AUS";

    // A form whose record is made here carries the copied-income mark; the record gets it
    // with the first store.
    explicit EST99AUS(PtBase* db);
    explicit EST99AUS(StFormular* record);
    ~EST99AUS() override;

    int ExchangeData(StDataExchange* x) override;
    int IsEmpty() override { return 0; }

    int m_nNr = 0;
    int m_StpflEhegatte = 0;  // whose form: the host's code, stored only
    unsigned short m_bEinkuenfteBereitsKopiert = 0;
    double m_InlSonderEinnahmen = 0.0;
    double m_InlSonderWKo = 0.0;
    double m_InlSonderAuslInsgesamt = 0.0;
    PtString m_Bezeichnung;
    PtString m_NameVorname;
    EST99AUSEinkuenfte* m_pobjEST99AUSEinkuenfte[5] = {};  // lines 1 to 5, sub-records 0 to 4
    EST99AUSWeitereAngaben* m_pobjEST99AUSWeitereAngaben = nullptr;  // sub-record 5
    EST99AUSEinkuenfteSet m_objSetEST99AUSEinkuenfte;                // further lines
};

class EST99AUSSet : public FormSet<EST99AUS> {
public:
    using FormSet::FormSet;
};
