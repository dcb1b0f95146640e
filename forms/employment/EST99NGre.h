#pragma once
// Anlage N-Gre: employment income of a cross-border commuter. The items that Anlage N keeps
// in sub-records are flat members here under the same names; the wage lines are value
// pairs of foreign currency and DM, whose rounding modes the form presets on every load.
#include "forms/employment/EST99NArbeitsmittel.h"
#include "forms/employment/EST99NFahrtkosten.h"
#include "forms/employment/EST99NGreWertPaar.h"
#include "forms/employment/EST99NPBBerufsgruppe.h"
#include "forms/employment/EST99NVL.h"
#include "frame/afterload.h"

// Pair number 17, integer index 22 and amount index 17 belong to no member.
class EST99NGre : public AfterEveryLoad<EST99NGre, FormularMapBase> {
    friend AfterEveryLoad;

public:
    static constexpr const char* kClassName = "EST99NGre";

    explicit EST99NGre(PtBase* db);
    explicit EST99NGre(StFormular* record);
    ~EST99NGre() override;

    int ExchangeData(StDataExchange* x) override;

    int m_StpflEhegatte = 0;                       // whose schedule this is, taxpayer or spouse (a code the host sets)
    unsigned short m_PrivatPkw = 0;                // travel to work by private car
    unsigned short m_Firmenwagen = 0;              // travel by company car
    unsigned short m_Motorrad = 0;                 // travel by motorcycle
    PtString m_AmtlichesKennz;                     // official registration number of the vehicle
    unsigned short m_MopedMofa = 0;                // travel by moped or motor-assisted bicycle
    unsigned short m_Fahrrad = 0;                  // travel by bicycle
    unsigned short m_Behinderung = 0;              // disability
    unsigned short m_Behinderung50 = 0;            // disability of degree 50
    PtString m_Arbeitswoche;                       // working week
    int m_UrlaubKrankheitTage = 0;                 // days of holiday and sickness
    double m_AufwandOeffentlVerkehrsmittel = 0.0;  // expenses for public transport
    double m_PauschbetragKM = 0.0;                 // flat amount per kilometre
    double m_WKOEinnProgression = 0.0;             // work expenses on receipts under the progression proviso
    double m_WKOArbLohnBerlin = 0.0;               // work expenses on wages in Berlin
    double m_WKOArbLohnNichtBerlin = 0.0;          // work expenses on wages outside Berlin
    double m_WKOVersbez = 0.0;                     // work expenses on pension payments
    double m_WKOEntschaed = 0.0;                   // work expenses on compensation payments
    double m_WKOArbLohnMehrJahr = 0.0;             // work expenses on wages for several years
    double m_SumFahrtOeffentlich = 0.0;            // sum: travel by public transport
    double m_SumAufwArbMittel = 0.0;               // sum: work equipment
    double m_SumWeitWKO = 0.0;                     // sum: further work expenses
    double m_SumPBVerpflGesamt = 0.0;              // sum: meal lump sums in total
    double m_SumZ62Sum = 0.0;                      // sum of line 62
    double m_SumPBBerufsgruppen = 0.0;             // sum: professional-group lump sums
    PtString m_BezBerufsgrupppe;                   // name of the professional group (the name has three p)
    PtString m_Beschaeftigungsort;                 // double household: place of employment
    PtString m_Grund;                              // double household: reason
    PtDate m_Von;                                  // double household: from
    PtDate m_Bis;                                  // double household: until
    PtDate m_EhegatteVom;                          // spouse: from
    PtDate m_EhegatteBis;                          // spouse: until
    PtString m_Hausstand;                          // double household: own household
    PtDate m_HausstandSeit;                        // own household since
    unsigned short m_AlteUnterkunftJa = 0;         // double household: former accommodation, answer yes
    unsigned short m_AlteUnterkunftNein = 0;       // double household: former accommodation, answer no
    unsigned short m_bErstFahrtOeff = 0;           // double household: first journey by public transport
    unsigned short m_bErstFahrtPriv = 0;           // double household: first journey by private vehicle
    int m_nErstFahrtKM = 0;                        // double household: kilometres of the first journey
    double m_ErstFahrtDMKM = 0.0;                  // double household: DM per kilometre of the first journey
    unsigned short m_bHeimFahrtOeff = 0;           // double household: journeys home by public transport
    unsigned short m_bHeimFahrtPriv = 0;           // double household: journeys home by private vehicle
    int m_nHeimFahrtKM = 0;                        // double household: kilometres of a journey home
    double m_HeimFahrtEinzel = 0.0;                // double household: amount of one journey home
    int m_nHeimFahrtAnzahl = 0;                    // double household: number of journeys home
    double m_KostUnterkArbOrt = 0.0;               // double household: cost of accommodation at the place of work
    unsigned short m_bKeinEigHausstand = 0;        // double household: no household of one's own
    double m_SumZ58Sum = 0.0;                      // sum of line 58
    double m_SumHeimfahrt = 0.0;                   // sum: journeys home
    double m_SumMehrVerpf = 0.0;                   // sum: additional meal expenses
    double m_Sum58Bis61 = 0.0;                     // sum of lines 58 to 61
    double m_SumPBVerpflTaet = 0.0;                // meal allowances: sum of the lump sums by duration of activity
    int m_nTaetigUeber10 = 0;                      // meal allowances: days of activity over 10 hours
    int m_nTaetigUeber14 = 0;                      // meal allowances: days of activity over 14 hours
    int m_nTaetigUeber24 = 0;                      // meal allowances: days of activity over 24 hours
    unsigned short m_bEinsatzWechselTaet = 0;      // meal allowances: work at changing sites
    unsigned short m_bFahrtaet = 0;                // meal allowances: driving activity
    PtString m_Bezeichnung;                        // professional association: name (its contribution is `m_Beitrag`)
    double m_Beitrag = 0.0;                        // professional association: contribution
    PtString m_GrenzgaengerNach;                   // state the commuter works in
    double m_Umrechnungskurs = 0.0;  // conversion rate of the foreign currency into DM, a rate per 100 foreign units
    unsigned short m_bSchweiz = 0;   // the commuter works in Switzerland
    EST99NGreWertPaar m_BruttoAL;    // gross wages
    EST99NGreWertPaar m_DavonSteuerfrei;             // of which tax-free
    EST99NGreWertPaar m_KinderZulage;                // child supplements
    EST99NGreWertPaar m_SonntagsZuschlag;            // Sunday supplements
    EST99NGreWertPaar m_SUVAGeld;                    // benefits of the Swiss accident insurance (SUVA)
    EST99NGreWertPaar m_LeistArbeitslos;             // unemployment benefits
    EST99NGreWertPaar m_StFreiEntlassungsEntschaed;  // tax-free severance pay
    PtString m_TextSonstigeZeile9;                   // text of the pair `m_SonstigeZeile9`
    EST99NGreWertPaar m_SonstigeZeile9;              // other items, line 9 (text in `m_TextSonstigeZeile9`)
    EST99NGreWertPaar m_Verbleiben;                  // amount remaining
    EST99NGreWertPaar m_FahrtkostenErsatz;           // reimbursed travel costs
    EST99NGreWertPaar m_Spesen;                      // expense allowances
    EST99NGreWertPaar m_ErwerbsAusfall;              // compensation for loss of earnings
    PtString m_TextSonstigeZeile15;                  // text of the pair `m_SonstigeZeile15`
    EST99NGreWertPaar m_SonstigeZeile15;             // other items, line 15 (text in `m_TextSonstigeZeile15`)
    EST99NGreWertPaar m_SummeZusSteuerpflichtig;     // sum of the additional taxable items
    EST99NGreWertPaar m_FreiwAGAnteilPension;        // voluntary employer's share to the pension fund
    EST99NGreWertPaar m_SteuerpflichtigerAL;         // taxable wages
    EST99NGreWertPaar m_AbzugssteuerSchweiz;         // Swiss withholding tax
    EST99NGreWertPaar m_Entschaed;                   // compensation payments
    EST99NGreWertPaar m_KUGSWG;                      // short-time and bad-weather allowances (KUG/SWG)
    double m_AndereLohnersatzLeist = 0.0;            // other wage-replacement benefits
    PtString m_NichtBeschaeftigung;                  // details of periods without employment
    PtString m_DBAStaat;                             // state of the double-taxation agreement (for `m_DBA`)
    double m_DBA = 0.0;                              // wages exempt under the double-taxation agreement
    double m_ATE = 0.0;                              // wages exempt under the foreign-activity decree (ATE)
    PtString m_TextAufwandsEntschaedAls;  // activity for which the expense allowance `m_AufwandsEntschaedAls` was paid
    double m_AufwandsEntschaedAls = 0.0;  // expense allowance for an activity (named in `m_TextAufwandsEntschaedAls`)
    double m_SumFahrtPAG = 0.0;           // sum: travel payments of the employer taxed at a flat rate (PAG)
    double m_SumVerpfZStFrei = 0.0;       // sum: tax-free meal allowances
    double m_SumDHStFreiAG = 0.0;         // sum: tax-free employer payments for the double household
    int m_nAnzahlVL = 0;                  // number of capital-forming benefit entries
    // capital-forming benefits from part-time work with flat-rate-taxed wages
    unsigned short m_bVLTeilzeitPauschAL = 0;
    EST99NGreWertPaar m_AHVIV;       // contributions to the Swiss old-age, survivors' and disability insurance (AHV/IV)
    EST99NGreWertPaar m_NBU;         // non-occupational accident insurance (NBU)
    EST99NGreWertPaar m_BetriebsKK;  // company sickness fund
    EST99NGreWertPaar m_ANAnteil;    // employee's share
    EST99NGreWertPaar m_PensionsKassen;               // pension funds
    EST99NGreWertPaar m_AuslArblosVers;               // foreign unemployment insurance
    EST99NGreWertPaar m_GewerkschVers;                // trade-union insurance
    EST99NGreWertPaar m_SonstigeZeile66;              // other items, line 66
    EST99NGreWertPaar m_SumSeite3;                    // sum of page 3
    EST99NGreWertPaar m_CHPensANAnteil;               // Swiss pension fund: employee's share
    EST99NGreWertPaar m_CHPensAGAnteil;               // Swiss pension fund: employer's share
    EST99NGreWertPaar m_CHPensGesamt;                 // Swiss pension fund: total
    EST99NGreWertPaar m_CHPensDavonStfrei;            // Swiss pension fund: of which tax-free
    EST99NGreWertPaar m_CHPensUebersteigenderBetrag;  // Swiss pension fund: amount in excess
    EST99NGreWertPaar m_CHPensDavon98;                // Swiss pension fund: of which 98
    EST99NGreWertPaar m_CHPensAGBeitragAHVIV;         // Swiss pension fund: employer's AHV/IV contribution
    EST99NGreWertPaar m_CHPensDiffZeile83;            // Swiss pension fund: difference, line 83
    EST99NGreWertPaar m_CHPensZeile85;                // Swiss pension fund: line 85
    int m_nTageMehraufw8h = 0;                        // double household: days of additional meal expenses, 8 hours
    int m_nTageMehraufw14h = 0;                       // double household: days of additional meal expenses, 14 hours
    int m_nTageMehraufw24h = 0;                       // double household: days of additional meal expenses, 24 hours
    PtString m_Allgemein;                             // double household: free line (its amount is `m_AllgemeinBetrag`)
    double m_AllgemeinBetrag = 0.0;                   // double household: amount of the free line `m_Allgemein`
    EST99NGreWeiterWerbKosten* m_pobjEST99NWeiterWerbKosten1 = nullptr;  // further work-expense line 1
    EST99NGreWeiterWerbKosten* m_pobjEST99NWeiterWerbKosten2 = nullptr;  // further work-expense line 2
    EST99NGreWeiterWerbKosten* m_pobjEST99NWeiterWerbKosten3 = nullptr;  // further work-expense line 3
    EST99NGreWeiterWerbKosten* m_pobjEST99NWeiterWerbKosten4 = nullptr;  // further work-expense line 4
    EST99NGrePBBerufsgruppe* m_pobjGruppeArtist = nullptr;  // flat-rate allowance of the professional group of artistes
    EST99NGrePBBerufsgruppe* m_pobjGruppeKuenstlerSolo = nullptr;    // flat-rate allowance of solo artists
    EST99NGrePBBerufsgruppe* m_pobjGruppeKuenstlerGruppe = nullptr;  // flat-rate allowance of group artists
    EST99NGrePBBerufsgruppe* m_pobjGruppeJournalist = nullptr;       // flat-rate allowance of journalists
    EST99NGreArbeitsmittel* m_pobjEST99NArbeitsmittel1 = nullptr;    // work-equipment line 1
    EST99NGreArbeitsmittel* m_pobjEST99NArbeitsmittel2 = nullptr;    // work-equipment line 2
    EST99NGreFahrtkosten* m_pobjEST99NFahrkosten1 = nullptr;         // travel-to-work line 1
    EST99NGreFahrtkosten* m_pobjEST99NFahrkosten2 = nullptr;         // travel-to-work line 2
    EST99NGreFahrtkosten* m_pobjEST99NFahrkosten3 = nullptr;         // travel-to-work line 3
    EST99NGreVL* m_pobjEST99NGreVL1 = nullptr;                       // capital-forming benefit contract 1
    EST99NGreVL* m_pobjEST99NGreVL2 = nullptr;                       // capital-forming benefit contract 2

private:
    // The rounding presets of the value pairs, after every load; also on a map bound to
    // no record.
    void AfterLoad();
};
