#pragma once
// One income line of Anlage AUS: state and source of one item of foreign income, the
// income, the foreign taxes, and the amounts of the kinds of income of Anlage KSO.
#include "frame/contract.h"
#include "frame/sets.h"

class EST99AUSEinkuenfte : public ContractMap<EST99AUSEinkuenfte, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99AUSEinkuenfte";

    explicit EST99AUSEinkuenfte(PtBase* db);
    explicit EST99AUSEinkuenfte(StFormularDimension* record);
    ~EST99AUSEinkuenfte() override;

    int ExchangeData(StDataExchange* x) override;
    // Empty when every text is empty and every amount 0.0, typed-in zeros included.
    int IsEmpty() override;

    double m_EnthalteneFiktiveNachDBA = 0.0;
    double m_AnzurechnedeAuslSteuern = 0.0;
    double m_AbzuziehendeSteuern = 0.0;
    double m_Einkuenfte = 0.0;
    double m_KSOAbzuziehendeSteuern = 0.0;
    double m_KSOWKo = 0.0;
    double m_EinnahmenKSO = 0.0;
    PtString m_AndereEinkunftsquelle;
    PtString m_KapitalvermEinkunftsquelle;
    PtString m_Staat;
};

class EST99AUSEinkuenfteSet : public SubRecordSet<EST99AUSEinkuenfte> {
public:
    using SubRecordSet::SubRecordSet;
};
