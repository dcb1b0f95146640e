/*
 * Both types follow one pattern: a constructor from a database makes a new dimension record, one
 * from an existing record wraps it, and the destructor calls Destroy. Their fields are public and
 * reach storage through ExchangeData, which binds each to a named, indexed slot.
 * EST99LBesondereAngaben holds four unsigned short flags and reaches EST99LViehbestand through a
 * pointer that ExchangeData binds to sub-record 0.
 */
#pragma once
// Special details of Anlage L with the livestock record they own. Only stored and loaded:
// head counts are not converted into livestock units.
#include "frame/contract.h"

// Head counts by kind of animal, three amounts in livestock units (not DM), two egg shares.
class EST99LViehbestand : public ContractMap<EST99LViehbestand, FormularDimensionMapBase> {
public:
    // Same text as the type string given in the holder's Pointer call for sub-record 0.
    static constexpr const char* kClassName = "EST99LViehbestand";

    // Creates a fresh dimension record in db.
    explicit EST99LViehbestand(PtBase* db);
    // Wraps a dimension record that already exists.
    explicit EST99LViehbestand(StFormularDimension* record);
    ~EST99LViehbestand() override;

    int ExchangeData(StDataExchange* x) override;

    // One amount for fallow deer over a year, then two for the bought-in production lines.
    double m_VEDamtiereUeber1JBestand = 0.0;
    double m_VEZugekauft1Erzeugung = 0.0;
    double m_VEZugekauft2Erzeugung = 0.0;
    // Production head counts, held as plain int and exchanged on integer slots 2 to 17.
    int m_AnzahlMastgaenseErzeugung = 0;
    int m_AnzahlMastputenErzeugung = 0;
    int m_AnzahlMastentenErzeugung = 0;
    int m_AnzahlHuehnerUeber6DGErzeugung = 0;
    int m_AnzahlHuehnerBis6DGErzeugung = 0;
    int m_AnzahlKaninchenErzeugung = 0;
    int m_AnzahlZugekauft2Erzeugung = 0;
    int m_AnzahlZugekauft1Erzeugung = 0;
    int m_AnzahlJungschweineErzeugung = 0;
    int m_AnzahlMastSchweineErzeugung = 0;
    int m_AnzahlLaeuferBis60KgErzeugung = 0;
    int m_AnzahlLaeuferBis46KgErzeugung = 0;
    int m_AnzahlFerkelBis30KgErzeugung = 0;
    int m_AnzahlFerkelBis20KgErzeugung = 0;
    int m_AnzahlFerkelBis12KgErzeugung = 0;
    int m_AnzahlRindviehErzeugung = 0;
    // Stock head counts from here down to m_AnzahlRindviehBestand.
    int m_AnzahlDamtiereUeber1JBestand = 0;
    int m_AnzahlZuchtentenBestand = 0;
    int m_AnzahlJunghennenBestand = 0;
    int m_AnzahlLegehennenBestand = 0;
    int m_AnzahlKaninchenBestand = 0;
    int m_AnzahlSchweineBestand = 0;
    int m_AnzahlSchafeUeber1JBestand = 0;
    int m_AnzahlSchafeUnter1JBestand = 0;
    int m_AnzahlPferdeUeber3JBestand = 0;
    int m_AnzahlPferdeUnter3JBestand = 0;
    int m_AnzahlZiegenBestand = 0;
    int m_AnzahlKueheBestand = 0;
    int m_AnzahlFarsenBestand = 0;
    int m_AnzahlMastrinderBestand = 0;
    int m_AnzahlZuchtbullenBestand = 0;
    int m_AnzahlRinderJungviehBestand = 0;
    int m_AnzahlRindviehBestand = 0;
    // Egg shares sold retail and wholesale, exchanged as Prozent.
    double m_EierEinzelhandel = 0.0;
    double m_EierGrosshandel = 0.0;
    // Names of the two bought-in production kinds and of the animal kind.
    PtString m_ZugekauftAls2Erzeugung;
    PtString m_ZugekauftAls1Erzeugung;
    PtString m_Tierart;
};

class EST99LBesondereAngaben : public ContractMap<EST99LBesondereAngaben, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99LBesondereAngaben";

    explicit EST99LBesondereAngaben(PtBase* db);
    explicit EST99LBesondereAngaben(StFormularDimension* record);
    ~EST99LBesondereAngaben() override;

    int ExchangeData(StDataExchange* x) override;

    // Four flags exchanged as unsigned short on integer slots 0 to 3.
    unsigned short m_ForstschaedenAusgleichsgesetz65vH = 0;
    unsigned short m_ForstschaedenAusgleichsgesetz90vH = 0;
    unsigned short m_PauschaleAbgeltung40vH = 0;
    unsigned short m_PauschaleAbgeltung65vH = 0;
    EST99LViehbestand* m_pobjEST99LViehbestand = nullptr;  // null while sub-record 0 is not mapped
};
