#pragma once
// A sub-record line whose members and member table come from a plain struct, for the line
// classes of Anlage N and Anlage N-Gre that share one table under two class names.
//
//     struct VLFelder { int m_Vertrag = 0; ...; void Exchange(Members& m); };
//     class EST99NVL : public Zeile<EST99NVL, VLFelder> { ...kClassName, using Zeile::Zeile; };
#include "frame/contract.h"

template <class Line, class Fields>
class Zeile : public ContractMap<Line, FormularDimensionMapBase>, public Fields {
public:
    explicit Zeile(PtBase* db) : Zeile::ContractMap(new StFormularDimension(db), 0, 0) { this->Init(); }
    explicit Zeile(StFormularDimension* record) : Zeile::ContractMap(record, 1, 0) { this->Init(); }
    ~Zeile() override { this->Destroy(); }

    int ExchangeData(StDataExchange* x) override {
        Members m(this, x);
        Fields::Exchange(m);
        return m.Result();
    }
};
