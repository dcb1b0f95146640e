#pragma once
// A plot of land withdrawn from the farm or sold; the holding member of Anlage L says which.
#include "frame/contract.h"

class EST99LEntnahmeGrundstuecke : public ContractMap<EST99LEntnahmeGrundstuecke, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99LEntnahmeGrundstuecke";

    explicit EST99LEntnahmeGrundstuecke(PtBase* db);
    explicit EST99LEntnahmeGrundstuecke(StFormularDimension* record);
    ~EST99LEntnahmeGrundstuecke() override;

    int ExchangeData(StDataExchange* x) override;

    PtString m_BezeichnungKataster;
    int m_ha = 0;
    int m_a = 0;
    int m_qm = 0;
    PtDate m_TagEntnahmeVeraeusserung;
    double m_Erloes = 0.0;
    double m_Kosten = 0.0;
    double m_AK = 0.0;
};
