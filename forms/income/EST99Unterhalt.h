#pragma once
// One maintenance payment of Anlage U, in cash and in kind, with its deductible part.
#include "frame/contract.h"
#include "frame/sets.h"

class EST99Unterhalt : public ContractMap<EST99Unterhalt, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99Unterhalt";
    // Fixed cap of the deductible payment for 1999, in DM.
    static constexpr double kHoechstbetrag = 27000.0;

    explicit EST99Unterhalt(PtBase* db);
    EST99Unterhalt(StFormularDimension* record, int existing);
    ~EST99Unterhalt() override;

    int ExchangeData(StDataExchange* x) override;
    int IsEmpty() override { return 0; }

    // Cash plus kind, capped; unrounded and without a lower bound. Changes nothing.
    double berechneAbzugsfaehigeULeistung();

    double m_Barleistung = 0.0;
    double m_Sachleistung = 0.0;
    PtString m_NameUnterhaltsempfaenger;
};

class EST99UnterhaltSet : public SubRecordSet<EST99Unterhalt> {
public:
    using SubRecordSet::SubRecordSet;
};
