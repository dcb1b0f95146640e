#pragma once
// The loss of one person broken down by kind of income. The taxpayer and the spouse
// record each hold one as sub-record 0.
#include "frame/contract.h"

class EST99VerlustNach : public ContractMap<EST99VerlustNach, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99VerlustNach";

    explicit EST99VerlustNach(PtBase* db);
    explicit EST99VerlustNach(StFormularDimension* record);
    ~EST99VerlustNach() override;

    int ExchangeData(StDataExchange* x) override;
    // 1 when all nine amounts are 0; a NaN counts as a loss.
    int IsEmpty() override;

    double m_LuF = 0.0;
    double m_Gewerbe = 0.0;
    double m_Selbstaendig = 0.0;
    double m_NichtSelbst = 0.0;
    double m_Kapital = 0.0;
    double m_VuV = 0.0;
    double m_Sonstige = 0.0;
    double m_PrivVeraeuss = 0.0;
    double m_Leistungen = 0.0;
};

// The loss test of the taxpayer and the spouse record: a loss deduction other than 0, or
// a breakdown that is mapped and not empty. Reads the maps in memory only.
int HasVerlust(double verlustabzug, EST99VerlustNach* breakdown);
