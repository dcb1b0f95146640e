#pragma once
// Payments of one harvest year of a wine-growing business on Anlage W.
#include "frame/contract.h"

class EST99WErnten : public ContractMap<EST99WErnten, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99WErnten";

    explicit EST99WErnten(PtBase* db);
    explicit EST99WErnten(StFormularDimension* record);
    ~EST99WErnten() override;

    int ExchangeData(StDataExchange* x) override;

    double m_Verrechnungen = 0.0;
    double m_Gutschriften = 0.0;
    double m_Nachzahlungen = 0.0;
    double m_Abschlusszahlungen = 0.0;
    double m_Vorauszahlungen = 0.0;
    PtDate m_ErnteJahr;  // the year as a full date; day and month are the host's choice
};
