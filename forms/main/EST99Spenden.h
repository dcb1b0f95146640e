#pragma once
// One donation among the unlimited special expenses; the kind is a code of the host's.
#include "frame/contract.h"
#include "frame/sets.h"

class EST99Spenden : public ContractMap<EST99Spenden, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99Spenden";

    explicit EST99Spenden(PtBase* db);
    EST99Spenden(StFormularDimension* record, int existing);
    ~EST99Spenden() override;

    int ExchangeData(StDataExchange* x) override;

    PtString m_Bezeichnung;
    double m_Betrag = 0.0;
    double m_NachweisBetrag = 0.0;
    int m_Typ = 0;  // kind of donation: the host's code, stored only
};

class EST99SpendenSet : public SubRecordSet<EST99Spenden> {
public:
    using SubRecordSet::SubRecordSet;
};
