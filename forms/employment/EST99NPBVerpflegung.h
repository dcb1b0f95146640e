#pragma once
// The meal allowances of the work expenses of Anlage N. Only stored and loaded; the
// integers start at index 3.
#include "frame/contract.h"

class EST99NPBVerpflegung : public ContractMap<EST99NPBVerpflegung, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99NPBVerpflegung";

    explicit EST99NPBVerpflegung(PtBase* db);
    explicit EST99NPBVerpflegung(StFormularDimension* record);
    ~EST99NPBVerpflegung() override;

    int ExchangeData(StDataExchange* x) override;

    double m_SumPBVerpflTaet = 0.0;            // sum of the flat-rate meal allowances for the activity
    int m_nTaetigUeber10 = 0;                  // number of days of activity of over 10 hours
    int m_nTaetigUeber14 = 0;                  // number of days of activity of over 14 hours
    int m_nTaetigUeber24 = 0;                  // number of days of activity of over 24 hours
    unsigned short m_bEinsatzWechselTaet = 0;  // activity at changing places of work
    unsigned short m_bFahrtaet = 0;            // driving activity
};
