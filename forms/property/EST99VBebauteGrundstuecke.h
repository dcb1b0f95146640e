#pragma once
// The receipts of one developed property of Anlage V: rents by storey, other uses,
// letting to relatives, allocations, subsidies, and their sums.
#include "frame/contract.h"

class EST99VBebauteGrundstuecke : public ContractMap<EST99VBebauteGrundstuecke, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99VBebauteGrundstuecke";

    explicit EST99VBebauteGrundstuecke(PtBase* db);
    explicit EST99VBebauteGrundstuecke(StFormularDimension* record);
    ~EST99VBebauteGrundstuecke() override;

    int ExchangeData(StDataExchange* x) override;
    int IsEmpty() override { return 0; }

    // The storey sum; sets or clears the typed-in zero of the sum, writes no amount.
    double BERSummeBetragGeschosse();
    double BERSummeAndere() const;
    double BERSummeOeffentlicheZuschuesse() const;
    // The total from the stored sums as they stand.
    double BERSummeEinnahmen() const;
    unsigned short Berechnen(int) { return bBERESTVBebauteGrundstuecke(); }
    // Computes and writes the four sums; 1.
    unsigned short bBERESTVBebauteGrundstuecke();

    int m_Jahr = 0;
    PtString m_LageDesGrundstuecks;
    PtDate m_Angeschafft;
    PtDate m_Fertiggestellt;
    double m_Erdgeschoss = 0.0;
    double m_ErstesObergeschoss = 0.0;
    double m_ZweitesObergeschoss = 0.0;
    double m_DrittesObergeschoss = 0.0;
    double m_WeitereGeschosse = 0.0;
    int m_ErgeschossAnzahl = 0;
    int m_ErstesObergeschossAnzahl = 0;
    int m_ZweitesObergeschossAnzahl = 0;
    int m_DrittesObergeschossAnzahl = 0;
    int m_WeitereGeschosseAnzahl = 0;
    double m_MieteFuerFruehereJahre = 0.0;
    double m_Umlagen = 0.0;
    double m_GarageWerbeflaechen = 0.0;
    double m_OeffentlicheZuschuesse = 0.0;
    double m_OeffentlicheZuschuesseFuerZ8_10 = 0.0;
    double m_SummeBetragGeschosse = 0.0;
    double m_SummeOeffentlicheZuschuesse = 0.0;
    double m_SummeEinnahmen = 0.0;
    unsigned short m_bSumGeschosseManuell = 0;  // 1: the storey sum is entered, not computed
    int m_ErdgeschossFlaeche = 0;
    int m_ErstesObergeschossFlaeche = 0;
    int m_ZweitesObergeschossFlaeche = 0;
    int m_DrittesObergeschossFlaeche = 0;
    int m_WeitereGeschosseFlaeche = 0;
    double m_AndereErdgeschoss = 0.0;
    double m_AndereErstesObergeschoss = 0.0;
    double m_AndereZweitesObergeschoss = 0.0;
    double m_AndereDrittesObergeschoss = 0.0;
    double m_AndereWeitereGeschosse = 0.0;
    double m_SummeAndere = 0.0;
    unsigned short m_bSumAndereManuell = 0;  // 1: the sum of other uses is entered
    int m_nErdgeschossMonate = 0;
    int m_nErstesObergeschossMonate = 0;
    int m_nZweitesObergeschossMonate = 0;
    int m_nDrittesObergeschossMonate = 0;
    int m_nWeitereGeschosseMonate = 0;
    int m_nEigengenutztMonate = 0;
    int m_nUeberlassenMonate = 0;
    int m_nEinnAngehAnzahl = 0;
    int m_nEinnAngehGroesse = 0;
    double m_EinnAngeh = 0.0;  // 0.0001 marks "none" and counts as 0
    double m_UmlagenEinnAngeh = 0.0;
    int m_nEigengenutzt = 0;

private:
    // The receipts from relatives; the marker value 0.0001 counts as nothing.
    double EinnahmenAngehoerige() const;
    double Summe(double andere, double geschosse, double zuschuesse) const;
};
