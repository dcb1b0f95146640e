#pragma once
// The work-expenses section of Anlage N with its 19 detail lines. The sums are what the
// host sets. The numbers of the lines run against the digits in their names.
#include "forms/employment/EST99NArbeitsmittel.h"
#include "forms/employment/EST99NDoppelterHaushalt.h"
#include "forms/employment/EST99NFahrtkosten.h"
#include "forms/employment/EST99NPBBerufsgruppe.h"
#include "forms/employment/EST99NPBVerpflegung.h"
#include "frame/contract.h"

class EST99NWerbungskosten : public ContractMap<EST99NWerbungskosten, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99NWerbungskosten";

    // A new section starts with the lump sum per kilometre of 1999.
    explicit EST99NWerbungskosten(PtBase* db);
    explicit EST99NWerbungskosten(StFormularDimension* record);
    ~EST99NWerbungskosten() override;

    int ExchangeData(StDataExchange* x) override;

    unsigned short m_PrivatPkw = 0;                // travel to work by private car
    unsigned short m_Firmenwagen = 0;              // travel to work by company car
    unsigned short m_Motorrad = 0;                 // travel to work by motorcycle
    PtString m_AmtlichesKennz;                     // official registration number of the vehicle
    unsigned short m_MopedMofa = 0;                // travel to work by moped or motor-assisted bicycle
    unsigned short m_Fahrrad = 0;                  // travel to work by bicycle
    unsigned short m_Behinderung = 0;              // disability
    unsigned short m_Behinderung50 = 0;            // disability of degree 50
    PtString m_Arbeitswoche;                       // working week
    int m_UrlaubKrankheitTage = 0;                 // days of holiday and illness
    double m_AufwandOeffentlVerkehrsmittel = 0.0;  // expenses for public transport
    double m_PauschbetragKM = 0.0;                 // lump sum per kilometre
    double m_WKOEinnProgression = 0.0;             // work expenses belonging to income under the progression proviso
    double m_WKOArbLohnBerlin = 0.0;               // work expenses belonging to Berlin wages
    double m_WKOArbLohnNichtBerlin = 0.0;          // work expenses belonging to wages other than Berlin wages
    double m_WKOVersbez = 0.0;                     // work expenses belonging to retirement benefits
    double m_WKOEntschaed = 0.0;                   // work expenses belonging to compensation payments
    double m_WKOArbLohnMehrJahr = 0.0;             // work expenses belonging to wages for several years
    double m_SumFahrtOeffentlich = 0.0;            // sum of the travel by public transport
    double m_SumAufwArbMittel = 0.0;               // sum of the expenses for work equipment
    double m_SumWeitWKO = 0.0;                     // sum of the further work expenses
    double m_SumPBVerpflGesamt = 0.0;              // total of the meal lump sums
    double m_SumZ62Sum = 0.0;                      // sum of line 62
    double m_SumPBBerufsgruppen = 0.0;             // sum of the professional-group lump sums
    PtString m_BezBerufsgrupppe;                   // designation of the professional group
    EST99NDoppelterHaushalt* m_pobjEST99NDoppelterHaushalt = nullptr;  // double household
    EST99NPBVerpflegung* m_pobjEST99NPBVerpflegung = nullptr;          // meal allowances
    EST99NPBBerufsgruppe* m_pobjGruppeArtist = nullptr;                // professional-group lump sum: artistes
    EST99NPBBerufsgruppe* m_pobjGruppeKuenstlerSolo = nullptr;         // professional-group lump sum: solo artists
    // professional-group lump sum: artists performing in a group
    EST99NPBBerufsgruppe* m_pobjGruppeKuenstlerGruppe = nullptr;
    EST99NPBBerufsgruppe* m_pobjGruppeJournalist = nullptr;           // professional-group lump sum: journalists
    EST99NWeiterWerbKosten* m_pobjEST99NWeiterWerbKosten1 = nullptr;  // first further-expense line
    EST99NWeiterWerbKosten* m_pobjEST99NWeiterWerbKosten2 = nullptr;  // second further-expense line
    EST99NWeiterWerbKosten* m_pobjEST99NWeiterWerbKosten3 = nullptr;  // third further-expense line
    EST99NWeiterWerbKosten* m_pobjEST99NWeiterWerbKosten4 = nullptr;  // fourth further-expense line
    EST99NArbeitsmittel* m_pobjEST99NArbeitsmittel1 = nullptr;        // first work-equipment line
    EST99NArbeitsmittel* m_pobjEST99NArbeitsmittel2 = nullptr;        // second work-equipment line
    EST99NArbeitsmittel* m_pobjEST99NArbeitsmittel3 = nullptr;        // third work-equipment line
    EST99NArbeitsmittel* m_pobjEST99NArbeitsmittel4 = nullptr;        // fourth work-equipment line
    EST99NWeiterWerbKosten* m_pobjEST99NWeiterWerbKosten5 = nullptr;  // fifth further-expense line
    EST99NBerufsverband* m_pobjEST99NBerufsverband = nullptr;         // professional-association fees
    EST99NFahrtkosten* m_pobjEST99NFahrkosten1 = nullptr;             // first travel-to-work line
    EST99NFahrtkosten* m_pobjEST99NFahrkosten2 = nullptr;             // second travel-to-work line
    EST99NFahrtkosten* m_pobjEST99NFahrkosten3 = nullptr;             // third travel-to-work line
};
