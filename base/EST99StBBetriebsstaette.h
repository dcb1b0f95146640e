#pragma once
// Permanent establishments of a return: each has a number and one record per
// municipality it lies in; each municipality record refers back to one establishment.
// Stored data for the host: nothing in the module reads them.
#include "frame/contract.h"
#include "frame/sets.h"

class EST99StBBetriebsstaette;

// The establishment holds its municipalities, so it is not complete here: the reference
// hands out its establishment by the base class.
class EST99StBBetriebsstaetteQOnDemand : public OnDemandRef<EST99StBBetriebsstaette, FormularDimensionMapBase> {
public:
    using OnDemandRef::OnDemandRef;
};

// Lies on a StFormularVerweisDimension, the sub-record that can carry the reference.
class EST99StBBetriebsstaettenGemeinde
    : public ContractMap<EST99StBBetriebsstaettenGemeinde, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99StBBetriebsstaettenGemeinde";

    explicit EST99StBBetriebsstaettenGemeinde(PtBase* db);
    EST99StBBetriebsstaettenGemeinde(StFormularDimension* record, int existing);
    ~EST99StBBetriebsstaettenGemeinde() override;

    int ExchangeData(StDataExchange* x) override;

    PtString m_Name;
    PtString m_PLZ;
    double m_Lohnsumme = 0.0;
    double m_AbnutzbAnlageVerm = 0.0;
    double m_VorratsVermoegen = 0.0;
    unsigned short m_Freiberuflich = 0;
    // Persistent name "m_OndBetriebsstatte"; the establishment is set by the host.
    EST99StBBetriebsstaetteQOnDemand m_OndBetriebsstatte;
};

class EST99StBBetriebsstaettenGemeindeSet : public SubRecordSet<EST99StBBetriebsstaettenGemeinde> {
public:
    using SubRecordSet::SubRecordSet;
};

class EST99StBBetriebsstaette : public ContractMap<EST99StBBetriebsstaette, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99StBBetriebsstaette";

    explicit EST99StBBetriebsstaette(PtBase* db);
    EST99StBBetriebsstaette(StFormularDimension* record, int existing);
    ~EST99StBBetriebsstaette() override;

    int ExchangeData(StDataExchange* x) override;

    int m_nNr = 0;
    EST99StBBetriebsstaettenGemeindeSet m_objSetBetriebsstaettenGemeinde;
};

class EST99StBBetriebsstaetteSet : public SubRecordSet<EST99StBBetriebsstaette> {
public:
    using SubRecordSet::SubRecordSet;
};
