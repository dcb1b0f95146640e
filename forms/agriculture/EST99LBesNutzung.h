#pragma once
// A special use of Anlage L: three amounts and an area. Held by the host, on its own or by value.
#include "frame/contract.h"

class EST99LBesNutzung : public ContractMap<EST99LBesNutzung, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99LBesNutzung";

    explicit EST99LBesNutzung(PtBase* db);
    explicit EST99LBesNutzung(StFormularDimension* record);
    EST99LBesNutzung();  // unbound until its holder binds it
    ~EST99LBesNutzung() override;

    int ExchangeData(StDataExchange* x) override;

    void InitEmbedded() { Init(); }

    int m_ha = 0;
    int m_a = 0;
    int m_qm = 0;
    double m_Betrag1 = 0.0;
    double m_Betrag2 = 0.0;
    double m_Betrag3 = 0.0;
};
