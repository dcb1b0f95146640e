#pragma once
// One person's amounts of income from self-employment on Anlage GSE; the self-employment
// section holds one for the taxpayer and one for the spouse and describes the items in words.
#include "forms/income/EST99VGTeilbetrieb.h"

class EST99GSEEinkSelbstArbeit : public ContractMap<EST99GSEEinkSelbstArbeit, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99GSEEinkSelbstArbeit";

    explicit EST99GSEEinkSelbstArbeit(PtBase* db);
    explicit EST99GSEEinkSelbstArbeit(StFormularDimension* record);
    ~EST99GSEEinkSelbstArbeit() override;

    // The set comes first, ahead of the amounts.
    int ExchangeData(StDataExchange* x) override;
    // Empty when every amount is 0.0; the sale gains in the set do not count.
    int IsEmpty() override;

    double m_AbgezogeneVerguetungen = 0.0;
    double m_BeguenstigteSonstigeGewinne = 0.0;
    double m_VGGanzerBetriebAlter = 0.0;
    double m_WeitereTaetigkeiten = 0.0;
    double m_TaetigAls = 0.0;
    double m_WeitereBeteiligungen = 0.0;
    double m_Beteiligung = 0.0;
    double m_GesonderterFeststellung = 0.0;
    double m_FreiberuflTaetigkeit = 0.0;
    double m_VGOhneFreibetrag = 0.0;
    double m_ErhoehteAbsetzung = 0.0;
    EST99VGTeilbetriebSet m_objSetEST99VGTeilbetrieb;
};
