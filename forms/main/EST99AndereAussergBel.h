/*
 * Declares the row map and its set. The main form reads m_AufwandImKj and m_Erstattet directly by
 * pointer to member, so renaming either field breaks its sums.
 */
#pragma once
// One other extraordinary burden of the main form; the form sums the rows.
#include "frame/contract.h"
#include "frame/sets.h"

class EST99AndereAussergBel : public ContractMap<EST99AndereAussergBel, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99AndereAussergBel";

    explicit EST99AndereAussergBel(PtBase* db);
    EST99AndereAussergBel(StFormularDimension* record, int existing);
    ~EST99AndereAussergBel() override;

    int ExchangeData(StDataExchange* x) override;

    PtString m_ArtderBelastung;
    double m_AufwandImKj = 0.0;
    double m_Erstattet = 0.0;
};

// The set type that the main form holds as m_objSetEST99AndereAussergBel.
class EST99AndereAussergBelSet : public SubRecordSet<EST99AndereAussergBel> {
public:
    using SubRecordSet::SubRecordSet;
};
