#pragma once
// An area of Anlage L in hectares, ares and square metres, held by value in the form and
// in each leased parcel. The three numbers are stored as entered; nothing carries between them.
#include "frame/contract.h"

class EST99LNutzung : public ContractMap<EST99LNutzung, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99LNutzung";

    explicit EST99LNutzung(PtBase* db);
    explicit EST99LNutzung(StFormularDimension* record);
    EST99LNutzung();  // unbound until the holder's exchange binds it
    ~EST99LNutzung() override;

    int ExchangeData(StDataExchange* x) override;

    void InitEmbedded() { Init(); }

    int m_ha = 0;
    int m_a = 0;
    int m_qm = 0;
};
