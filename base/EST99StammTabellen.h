#pragma once
// The row classes of the master data's parameter tables and their sets. Rows check no
// value: reversed ranges and overlapping rows are stored as they come.
#include "frame/contract.h"
#include "frame/sets.h"

// Reasonable burden: the percentage for a family class above an income threshold.
class EST99SAGB : public ContractMap<EST99SAGB, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99SAGB";

    explicit EST99SAGB(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }
    EST99SAGB(StFormularDimension* record, int existing) : ContractMap(record, existing, 0) { Init(); }
    ~EST99SAGB() override { Destroy(); }

    int ExchangeData(StDataExchange* x) override;

    double m_GesamtbetragDerEinkuenfte = 0.0;
    int m_Familienstand = 0;  // family class: the caller's code, matched exactly
    double m_Prozentsatz = 0.0;
};

// Taxable share of an annuity for a range of years (age at the start, or term).
class EST99SErtragsanteil : public ContractMap<EST99SErtragsanteil, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99SErtragsanteil";

    explicit EST99SErtragsanteil(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }
    EST99SErtragsanteil(StFormularDimension* record, int existing) : ContractMap(record, existing, 0) { Init(); }
    ~EST99SErtragsanteil() override { Destroy(); }

    int ExchangeData(StDataExchange* x) override;

    int m_Art = 0;
    int m_JahreVon = 0;  // both bounds inclusive
    int m_JahreBis = 0;
    double m_Ertragsanteil = 0.0;
};

// Disabled person's lump sum by degree of disability.
class EST99SKBPB : public ContractMap<EST99SKBPB, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99SKBPB";

    explicit EST99SKBPB(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }
    EST99SKBPB(StFormularDimension* record, int existing) : ContractMap(record, existing, 0) { Init(); }
    ~EST99SKBPB() override { Destroy(); }

    int ExchangeData(StDataExchange* x) override;

    double m_GradDerBehinderung = 0.0;
    double m_BehindertenPauschbetrag = 0.0;
};

// One church-levy bracket: applies to an amount below its bound.
class EST99SKirchgeld : public ContractMap<EST99SKirchgeld, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99SKirchgeld";

    explicit EST99SKirchgeld(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }
    EST99SKirchgeld(StFormularDimension* record, int existing) : ContractMap(record, existing, 0) { Init(); }
    ~EST99SKirchgeld() override { Destroy(); }

    int ExchangeData(StDataExchange* x) override;

    double m_Kirchgeld = 0.0;
    double m_Grenzbetrag = 0.0;
};

class EST99SKirchgeldSet : public SubRecordSet<EST99SKirchgeld> {
public:
    using SubRecordSet::SubRecordSet;
};
class EST99SKirchgeldDSet : public ResultSet<EST99SKirchgeld> {};

// Church-tax parameters of one federal state, with its church-levy brackets.
class EST99SKiSt : public ContractMap<EST99SKiSt, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99SKiSt";

    explicit EST99SKiSt(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }
    EST99SKiSt(StFormularDimension* record, int existing) : ContractMap(record, existing, 0) { Init(); }
    ~EST99SKiSt() override { Destroy(); }

    int ExchangeData(StDataExchange* x) override;

    PtString m_Land;
    double m_KiStKappung = 0.0;
    double m_KiStMindestbetrag = 0.0;
    double m_KirchensteuerSatz = 0.0;
    double m_KirchensteuerRundung = 0.0;
    EST99SKirchgeldSet m_objSetEST99SKirchgeld;
};

// A per-state integer value, kept for the host.
class EST99SLaenderDrittelung : public ContractMap<EST99SLaenderDrittelung, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99SLaenderDrittelung";

    explicit EST99SLaenderDrittelung(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }
    EST99SLaenderDrittelung(StFormularDimension* record, int existing) : ContractMap(record, existing, 0) {
        Init();
    }
    ~EST99SLaenderDrittelung() override { Destroy(); }

    int ExchangeData(StDataExchange* x) override;

    PtString m_Land;
    int m_Drittelung = 0;
};

class EST99SAGBSet : public SubRecordSet<EST99SAGB> {
public:
    using SubRecordSet::SubRecordSet;
};
class EST99SAGBDSet : public ResultSet<EST99SAGB> {};

class EST99SErtragsanteilSet : public SubRecordSet<EST99SErtragsanteil> {
public:
    using SubRecordSet::SubRecordSet;
};

class EST99SKBPBSet : public SubRecordSet<EST99SKBPB> {
public:
    using SubRecordSet::SubRecordSet;
};

class EST99SKiStSet : public SubRecordSet<EST99SKiSt> {
public:
    using SubRecordSet::SubRecordSet;
};

class EST99SLaenderDrittelungSet : public SubRecordSet<EST99SLaenderDrittelung> {
public:
    using SubRecordSet::SubRecordSet;
};
