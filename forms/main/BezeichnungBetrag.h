#pragma once
// A row of a name and an amount. Building-society rows, school fees and interest share
// this member table and differ only in their class name:
//
//     class EST99Zinsen : public BezeichnungBetragRow<EST99Zinsen> {
//     public:
//         static constexpr const char* kClassName = "EST99Zinsen";
//         using BezeichnungBetragRow::BezeichnungBetragRow;
//     };
#include "frame/contract.h"
#include "frame/sets.h"

template <class Derived>
class BezeichnungBetragRow : public ContractMap<Derived, FormularDimensionMapBase> {
    using Contract = ContractMap<Derived, FormularDimensionMapBase>;

public:
    explicit BezeichnungBetragRow(PtBase* db) : Contract(new StFormularDimension(db), 0, 0) { this->Init(); }
    BezeichnungBetragRow(StFormularDimension* record, int existing) : Contract(record, existing, 0) {
        this->Init();
    }
    ~BezeichnungBetragRow() override { this->Destroy(); }

    int ExchangeData(StDataExchange* x) override {
        Members m(this, x);
        m.Betrag("m_Betrag", 0, m_Betrag);
        m.Text("m_Bezeichnung", 0, m_Bezeichnung);
        return m.Result();
    }

    PtString m_Bezeichnung;
    double m_Betrag = 0.0;
};
