#pragma once
// One person's amounts of Anlage V: shares of communities and funds, subletting,
// undeveloped land and public subsidies.
#include "frame/contract.h"

class EST99VAnteilEinkuenfte : public ContractMap<EST99VAnteilEinkuenfte, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99VAnteilEinkuenfte";

    explicit EST99VAnteilEinkuenfte(PtBase* db);
    explicit EST99VAnteilEinkuenfte(StFormularDimension* record);
    ~EST99VAnteilEinkuenfte() override;

    int ExchangeData(StDataExchange* x) override;
    // Empty while all nine amounts are 0; the year does not count.
    int IsEmpty() override;
    // Nothing to compute: both answer 0.
    unsigned short Berechnen(int) { return 0; }
    unsigned short bBERESTVAnteilEinkuenfte() { return 0; }

    int m_Jahr = 0;
    double m_AnteilBauherrengemeinschaft = 0.0;
    double m_AnteilImmobilienfond = 0.0;
    double m_AnteilGrundstuecksgemeinschaft1 = 0.0;
    double m_AnteilGrundstuecksgemeinschaft2 = 0.0;
    double m_Untervermietung = 0.0;
    double m_UnbebauteGrundstuecke = 0.0;
    double m_ZuschuesseOefflMittel = 0.0;
    double m_AnteilGrundstuecksgemeinschaft3 = 0.0;
    double m_AnteilVerlustZuw = 0.0;
};
