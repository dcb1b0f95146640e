#pragma once
// One insurance contract among the limited special expenses. Stored data: no operation
// of the module interprets the codes or sums the rows.
#include "frame/contract.h"
#include "frame/sets.h"

class EST99Versicherung : public ContractMap<EST99Versicherung, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99Versicherung";

    explicit EST99Versicherung(PtBase* db);
    EST99Versicherung(StFormularDimension* record, int existing);
    ~EST99Versicherung() override;

    int ExchangeData(StDataExchange* x) override;

    int m_Art = 0;
    int m_Typ = 0;
    double m_BetragErstattet = 0.0;
    double m_BetragGezahlt = 0.0;
    PtString m_Bezeichnung;
    double m_TeilBetragGezahlt = 0.0;
    int m_AnzahlTeilBetraege = 0;
    int m_StpflEhegatte = 0;  // whose contract: the host's code, stored only
};

class EST99VersicherungSet : public SubRecordSet<EST99Versicherung> {
public:
    using SubRecordSet::SubRecordSet;
};
