#pragma once
// Costs of an older object on Anlage FW: the other building's expenses of the previous
// year, increased deductions for own use, the asset and two lists of spreading records.
#include "forms/property/EST9982ab.h"
#include "forms/property/EST99Wirtschaftsgut.h"

class EST99FWAKHKVor1187 : public ContractMap<EST99FWAKHKVor1187, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99FWAKHKVor1187";

    explicit EST99FWAKHKVor1187(PtBase* db);
    explicit EST99FWAKHKVor1187(StFormularDimension* record);
    ~EST99FWAKHKVor1187() override;

    int ExchangeData(StDataExchange* x) override;
    // Empty while the eight plain members are 0; asset and sets do not count.
    int IsEmpty() override;

    unsigned short m_AnderesGebAufwAKHKWieVorjahr = 0;
    unsigned short m_AnderesGebAufwBauWieVorjahr = 0;
    double m_AnderesGebAufwAKHKImVjProz = 0.0;  // percentages held as amounts
    double m_AnderesGebAufwBauImVjProz = 0.0;
    double m_AnderesGebAufwAKHKImVj = 0.0;
    double m_AnderesGebAufwBauImVj = 0.0;
    double m_ErhAbsetzung82agi14bEigen = 0.0;
    double m_ErhAbsetzung14a15Eigen = 0.0;
    EST99Wirtschaftsgut* m_pobjUnbewWirtschaftgut = nullptr;
    EST9982abSet m_objSetEST9982abS1;
    EST9982abSet m_objSetEST9982abS2;
};
