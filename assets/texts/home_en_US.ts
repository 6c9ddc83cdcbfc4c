<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
  <name/>
  <!-- common -->
  <message id="errServiceInsecure"><source/><translation>The connection to the server is not secure.</translation></message>
  <message id="errServiceReply"><source/><translation>The server's reply could not be read.</translation></message>
  <message id="errServiceStatus"><source/><translation>The server is not available (HTTP %1).</translation></message>
  <message id="errServiceTimeout"><source/><translation>The server did not answer in time.</translation></message>
  <message id="errServiceUnreachable"><source/><translation>Cannot reach the server. Please check your network.</translation></message>
  <message id="today"><source/><translation>Today </translation></message>

  <!-- controls -->
  <message id="alertClose"><source/><translation>Close</translation></message>
  <message id="alertLogIn"><source/><translation>Log in</translation></message>
  <message id="alertSignUp"><source/><translation>Sign up</translation></message>
  <message id="busy"><source/><translation>Please wait</translation></message>
  <message id="dateDay"><source/><translation>Day</translation></message>
  <message id="dateHour"><source/><translation>Hour</translation></message>
  <message id="dateMinute"><source/><translation>Minute</translation></message>
  <message id="dateMonth"><source/><translation>Month</translation></message>
  <message id="dateYear"><source/><translation>Year</translation></message>
  <message id="keyClear"><source/><translation>Clear</translation></message>
  <message id="keyDelete"><source/><translation>Delete</translation></message>
  <message id="keyHide"><source/><translation>Hide the keypad</translation></message>
  <message id="keyLeft"><source/><translation>Move left</translation></message>
  <message id="keyRight"><source/><translation>Move right</translation></message>
  <message id="numberInvalid"><source/><translation>This is not a number.</translation></message>
  <message id="numberNegative"><source/><translation>The number cannot be negative.</translation></message>
  <message id="numberRequired"><source/><translation>Enter a number.</translation></message>
  <message id="numberTooLarge"><source/><translation>The number cannot be more than %1.</translation></message>
  <message id="numberTooPrecise"><source/><translation>The number has too many decimals.</translation></message>
  <message id="numberTooSmall"><source/><translation>The number cannot be less than %1.</translation></message>

  <!-- shell -->
  <message id="appName"><source/><translation>Orvo Distance</translation></message>
  <message id="appTagline"><source/><translation>Sea distances and voyage estimates</translation></message>
  <message id="menuDistance"><source/><translation>Distance</translation></message>
  <message id="menuHistory"><source/><translation>History</translation></message>
  <message id="menuSetting"><source/><translation>Settings</translation></message>
  <message id="menuHelp"><source/><translation>Help</translation></message>
  <message id="menuSponsor"><source/><translation>Sponsors</translation></message>
  <message id="recordTitle"><source/><translation>Saved estimates</translation></message>
  <message id="settingTitle"><source/><translation>Settings</translation></message>
  <message id="adTitle"><source/><translation>Sponsors</translation></message>
  <message id="tabMenu"><source/><translation>Menu</translation></message>
  <message id="tabMap"><source/><translation>Map</translation></message>
  <message id="tabPortRotation"><source/><translation>Port rotation</translation></message>
  <message id="tabCargo"><source/><translation>Cargo</translation></message>
  <message id="tabBunker"><source/><translation>Bunkers and costs</translation></message>
  <message id="tabReport"><source/><translation>Result</translation></message>
  <message id="loginoutBtn"><source/><translation>Log out</translation></message>
  <message id="loginSigninBtn"><source/><translation>Sign in</translation></message>
  <message id="guestName"><source/><translation>Guest</translation></message>
  <message id="errPageNotOpened"><source/><translation>No browser could open the page. It is at %1</translation></message>
  <message id="errMailNotOpened"><source/><translation>No mail program could be started to write the mail.</translation></message>
  <message id="errorTip2"><source/><translation>Your account has signed in on another device. Please sign in again.</translation></message>
  <message id="errorDemoTip2"><source/><translation>This is not open to the guest account. Sign up or sign in to use it.</translation></message>
  <message id="calculating"><source/><translation>Calculating…</translation></message>
  <message id="loadingIndictor"><source/><translation>Loading…</translation></message>
  <message id="adPicture"><source/><translation>Advert</translation></message>
  <message id="adHelp"><source/><translation>Double-tap an advert to learn more</translation></message>
  <message id="sponsorHelp"><source/><translation>Swipe to browse, double-tap to learn more</translation></message>
  <message id="introPicture"><source/><translation>A page of the introduction</translation></message>
  <message id="introSwipe"><source/><translation>Swipe left to continue</translation></message>
  <message id="introReady"><source/><translation>Ready to sail</translation></message>
  <message id="introReadyText"><source/><translation>Work out your first voyage now. The guide is always there under Help in the menu.</translation></message>
  <message id="introStart"><source/><translation>Get started</translation></message>
  <message id="introHelp"><source/><translation>Read the guide</translation></message>

  <!-- account -->
  <message id="accountEmail"><source/><translation>E-mail address</translation></message>
  <message id="accountPassword"><source/><translation>Password</translation></message>
  <message id="loginForgotPassword"><source/><translation>Forgot your password?</translation></message>
  <message id="loginAsGuest"><source/><translation>Try it as a guest</translation></message>
  <message id="errorLogin"><source/><translation>The e-mail address or the password is wrong.</translation></message>
  <message id="errorLoginReply"><source/><translation>The service gave an answer that cannot be read. Please try again later.</translation></message>
  <message id="loginError"><source/><translation>The guest sign-in failed. Please try again later.</translation></message>
  <message id="signupTitle"><source/><translation>Create an account</translation></message>
  <message id="signupPassword"><source/><translation>Password (6 to 12 characters)</translation></message>
  <message id="signupRePassword"><source/><translation>Repeat the password</translation></message>
  <message id="signupNick"><source/><translation>Nickname</translation></message>
  <message id="signupCompany"><source/><translation>Company</translation></message>
  <message id="signupAccept"><source/><translation>I accept the</translation></message>
  <message id="signupTerms"><source/><translation>terms of service</translation></message>
  <message id="signupSubmit"><source/><translation>Sign up</translation></message>
  <message id="signupCancel"><source/><translation>Cancel</translation></message>
  <message id="signupSuccess"><source/><translation>Your account has been created.</translation></message>
  <message id="emailEmptyAlert"><source/><translation>Enter your e-mail address.</translation></message>
  <message id="emailVerifyAlert"><source/><translation>This is not a valid e-mail address.</translation></message>
  <message id="emailExistAlert"><source/><translation>This address is already registered.</translation></message>
  <message id="emailErrAlert"><source/><translation>The confirmation mail could not be sent. Please check the address.</translation></message>
  <message id="passwordEmptyAlert"><source/><translation>Enter a password.</translation></message>
  <message id="passwordShortAlert"><source/><translation>The password needs at least 6 characters.</translation></message>
  <message id="passwordLongAlert"><source/><translation>The password may have at most 12 characters.</translation></message>
  <message id="passwordSameAlert"><source/><translation>The two passwords differ.</translation></message>
  <message id="nickEmptyAlert"><source/><translation>Enter a nickname.</translation></message>
  <message id="nickShortAlert"><source/><translation>The nickname needs at least 4 characters.</translation></message>
  <message id="nickLongAlert"><source/><translation>The nickname may have at most 30 characters.</translation></message>
  <message id="nickExistAlert"><source/><translation>This nickname is taken.</translation></message>
  <message id="companyEmptyAlert"><source/><translation>Enter the name of your company.</translation></message>
  <message id="companyShortAlert"><source/><translation>The name needs at least 4 characters.</translation></message>
  <message id="companyLongAlert"><source/><translation>The name may have at most 30 characters.</translation></message>
  <message id="termCheckAlert"><source/><translation>Please accept the terms of service.</translation></message>

  <!-- settings -->
  <message id="settingUser"><source/><translation>Signed in as</translation></message>
  <message id="settingRoute"><source/><translation>Default passages</translation></message>
  <message id="settingRouteChoose"><source/><translation>Choose…</translation></message>
  <message id="settingRouteOptions"><source/><translation>Routing options</translation></message>
  <message id="settingRoutePassages"><source/><translation>Passages that a route may use</translation></message>
  <message id="settingSpeed"><source/><translation>Default speed</translation></message>
  <message id="settingDefaultsNote"><source/><translation>For new voyages: clear the map to begin one.</translation></message>
  <message id="settingLanguage"><source/><translation>Language</translation></message>
  <message id="settingAdverts"><source/><translation>Adverts</translation></message>
  <message id="settingVersion"><source/><translation>Version</translation></message>
  <message id="updateNewVersion"><source/><translation>Download the new version</translation></message>
  <message id="noNewVersion"><source/><translation>This is the latest version</translation></message>

  <!-- map -->
  <message id="mapName"><source/><translation>Map</translation></message>
  <message id="mapNotSetUp"><source/><translation>This map is not set up. Choose another.</translation></message>
  <message id="mapUnreachable"><source/><translation>This map cannot be reached.</translation></message>

  <!-- distance -->
  <message id="dSPEED"><source/><translation>Speed</translation></message>
  <message id="dKnot"><source/><translation> kn</translation></message>
  <message id="speedWhole"><source/><translation>Knots</translation></message>
  <message id="speedPart"><source/><translation>Hundredths</translation></message>
  <message id="inputPort"><source/><translation>First port</translation></message>
  <message id="inputNextPort"><source/><translation>Next port</translation></message>
  <message id="eSelectVessel"><source/><translation>Select Vessel</translation></message>
  <message id="clearVoyage"><source/><translation>Clear the voyage</translation></message>
  <message id="dCalculate"><source/><translation>Calculate</translation></message>
  <message id="dNoRoute"><source/><translation>No route was found. Check the ports and the closed passages.</translation></message>
  <message id="dConnectFailed"><source/><translation>Failed to connect with server. Please try again later.</translation></message>
  <message id="chooseMap"><source/><translation>Choose the map</translation></message>
  <message id="resultDistance"><source/><translation>Distance, nm</translation></message>
  <message id="resultSeaDays"><source/><translation>Sea days</translation></message>
  <message id="resultDetails"><source/><translation>Details</translation></message>
  <message id="routeTitle"><source/><translation>Route points</translation></message>
  <message id="routeLegend"><source/><translation>Legend</translation></message>
  <message id="routeLegendHint"><source/><translation>Tap a point to change it.</translation></message>
  <message id="aslRule"><source/><translation>ASL compliance</translation></message>
  <message id="piracyRule"><source/><translation>Anti-piracy routing</translation></message>
  <message id="notAllowViaRoute"><source/><translation>Avoid this point</translation></message>
  <message id="allowViaRoute"><source/><translation>May pass here</translation></message>
  <message id="viaRoute"><source/><translation>Sail via this point</translation></message>
  <message id="routePositionDec"><source/><translation>Next to which port?</translation></message>
  <message id="routePositionAlert"><source/><translation>Enter the ports first, then add a via point.</translation></message>
  <message id="actDeletePort"><source/><translation>Delete port</translation></message>
  <message id="actMoveUpPort"><source/><translation>Move up</translation></message>
  <message id="actMoveDownPort"><source/><translation>Move down</translation></message>
  <message id="actMoveToPort"><source/><translation>Move to…</translation></message>
  <message id="portPositionDec"><source/><translation>Choose its position</translation></message>
  <message id="firstPostion"><source/><translation>First</translation></message>
  <message id="afterPostion"><source/><translation>After</translation></message>
  <message id="emptyPortRow"><source/><translation>(empty row)</translation></message>
  <message id="bugTitle"><source/><translation>Feedback</translation></message>
  <message id="bugPrompt"><source/><translation>A wrong distance, a missing port, an idea? Please tell us.</translation></message>
  <message id="bugSubmit"><source/><translation>Send</translation></message>
  <message id="bugCancel"><source/><translation>Cancel</translation></message>
  <message id="bugEmptyErr"><source/><translation>Please write your feedback first.</translation></message>
  <message id="bugSubmited"><source/><translation>Thank you. Your feedback has been sent.</translation></message>
  <message id="bugSubmitFailed"><source/><translation>Your feedback could not be sent. Please try again.</translation></message>

  <!-- rotation -->
  <message id="Loading"><source/><translation>Loading</translation></message>
  <message id="Discharging"><source/><translation>Discharging</translation></message>
  <message id="Ballast"><source/><translation>Ballast</translation></message>
  <message id="Routing"><source/><translation>Routing</translation></message>
  <message id="Bunkering"><source/><translation>Bunkering</translation></message>
  <message id="Canal"><source/><translation>Canal</translation></message>
  <message id="Repair"><source/><translation>Repair</translation></message>
  <message id="Waiting"><source/><translation>Waiting</translation></message>
  <message id="sectionBack"><source/><translation>Back</translation></message>
  <message id="sectionNext"><source/><translation>Next</translation></message>
  <message id="portTitle"><source/><translation>Port rotation</translation></message>
  <message id="rowMenu"><source/><translation>Row actions</translation></message>
  <message id="deleteRow"><source/><translation>Delete</translation></message>
  <message id="insertRow"><source/><translation>Insert a port before</translation></message>
  <message id="newRow"><source/><translation>Add a port</translation></message>
  <message id="moveUpRow"><source/><translation>Move up</translation></message>
  <message id="moveDownRow"><source/><translation>Move down</translation></message>
  <message id="dPort"><source/><translation>Port</translation></message>
  <message id="selectTask"><source/><translation>Choose a task</translation></message>
  <message id="portPrompt"><source/><translation>Port name</translation></message>
  <message id="portDistance"><source/><translation>Distance, nm</translation></message>
  <message id="portTotalDays"><source/><translation>Total days</translation></message>
  <message id="portSeaDays"><source/><translation>Sea days</translation></message>
  <message id="portIdleDays"><source/><translation>Idle days</translation></message>
  <message id="portWorkDays"><source/><translation>Work days</translation></message>
  <message id="portSpeed"><source/><translation>Speed, kn</translation></message>
  <message id="portCharge"><source/><translation>Port charge</translation></message>
  <message id="portDeparture"><source/><translation>Departure</translation></message>
  <message id="portEta"><source/><translation>ETA</translation></message>
  <message id="portArrive"><source/><translation>Arrive</translation></message>
  <message id="portDepart"><source/><translation>Depart</translation></message>
  <message id="portMargins"><source/><translation>Margins</translation></message>
  <message id="portCalculate"><source/><translation>Calculate</translation></message>

  <!-- cargo -->
  <message id="cargoTitle"><source/><translation>Cargo</translation></message>
  <message id="cargoNo"><source/><translation>Cargo</translation></message>
  <message id="cargoName"><source/><translation>Name of the cargo</translation></message>
  <message id="lPromptPort"><source/><translation>Pick load port</translation></message>
  <message id="dPromptPort"><source/><translation>Pick discharge port</translation></message>
  <message id="insertCargo"><source/><translation>Insert a cargo before</translation></message>
  <message id="newCargo"><source/><translation>Add a cargo</translation></message>
  <message id="cargoQuantity"><source/><translation>Quantity</translation></message>
  <message id="cargoUnit"><source/><translation>Unit</translation></message>
  <message id="cargoFreight"><source/><translation>Freight</translation></message>
  <message id="cargoAddComm"><source/><translation>Add. comm., %</translation></message>
  <message id="cargoBrokerage"><source/><translation>Brokerage, %</translation></message>
  <message id="cargoTax"><source/><translation>Freight tax, %</translation></message>
  <message id="cargoRevenue"><source/><translation>Revenue</translation></message>

  <!-- bunker -->
  <message id="bunkerTitle"><source/><translation>Bunkers and costs</translation></message>
  <message id="bunkerPerDay"><source/><translation>Tonnes per day</translation></message>
  <message id="bunkerFuelOil"><source/><translation>Fuel oil</translation></message>
  <message id="bunkerDieselOil"><source/><translation>Diesel oil</translation></message>
  <message id="bunkerLaden"><source/><translation>Laden</translation></message>
  <message id="bunkerBallast"><source/><translation>Ballast</translation></message>
  <message id="bunkerIdle"><source/><translation>Port, idle</translation></message>
  <message id="bunkerWorking"><source/><translation>Port, working</translation></message>
  <message id="bunkerDieselNote"><source/><translation>The laden diesel rate counts for every day at sea.</translation></message>
  <message id="bunkerFOPrice"><source/><translation>FO price / tonne</translation></message>
  <message id="bunkerDOPrice"><source/><translation>DO price / tonne</translation></message>
  <message id="bunkerPickPrice"><source/><translation>Pick from the price list</translation></message>
  <message id="bunkerPricePort"><source/><translation>Bunkering port</translation></message>
  <message id="bunkerPriceQuote"><source/><translation>Price and grade</translation></message>
  <message id="bunkerPricesLoading"><source/><translation>Loading the prices…</translation></message>
  <message id="bunkerPricesFailed"><source/><translation>The prices could not be loaded. Type a price, or open this list again to retry.</translation></message>
  <message id="bunkerPricesNone"><source/><translation>No prices are published at present.</translation></message>
  <message id="bunkerHire"><source/><translation>Hire per day</translation></message>
  <message id="bunkerHireComm"><source/><translation>Hire commission, %</translation></message>
  <message id="bunkerLumpSums"><source/><translation>Amounts for the whole voyage</translation></message>
  <message id="bunkerDemurrage"><source/><translation>Demurrage (income)</translation></message>
  <message id="bunkerDespatch"><source/><translation>Despatch (cost)</translation></message>
  <message id="bunkerCEV"><source/><translation>CEV (cost)</translation></message>
  <message id="bunkerILOHC"><source/><translation>ILOHC (cost)</translation></message>
  <message id="bunkerBallastBonus"><source/><translation>Ballast bonus (cost)</translation></message>
  <message id="bunkerOther"><source/><translation>Other costs</translation></message>

  <!-- report -->
  <message id="eProfitLoss"><source/><translation>Profit / loss</translation></message>
  <message id="eAsHireDay"><source/><translation>TCE per day</translation></message>
  <message id="eTtlRevenue"><source/><translation>Total revenue</translation></message>
  <message id="eTtlExpense"><source/><translation>Total expense</translation></message>
  <message id="eBunkerExpense"><source/><translation>Bunkers</translation></message>
  <message id="ePortCharge"><source/><translation>Port charges</translation></message>
  <message id="eCommission"><source/><translation>Address commission</translation></message>
  <message id="eBrokerage"><source/><translation>Brokerage</translation></message>
  <message id="eTax"><source/><translation>Freight tax</translation></message>
  <message id="eDemurrage"><source/><translation>Demurrage</translation></message>
  <message id="eDispatch"><source/><translation>Despatch</translation></message>
  <message id="eHireExpense"><source/><translation>Hire</translation></message>
  <message id="eHireComm"><source/><translation>Hire commission</translation></message>
  <message id="CEV"><source/><translation>CEV</translation></message>
  <message id="ILOHC"><source/><translation>ILOHC</translation></message>
  <message id="BallastBonus"><source/><translation>Ballast bonus</translation></message>
  <message id="eOtherCharge"><source/><translation>Other costs</translation></message>
  <message id="eTTLDuration"><source/><translation>Total duration</translation></message>
  <message id="eSeaIdleWork"><source/><translation>Sea / idle / working</translation></message>
  <message id="eDays"><source/><translation> days</translation></message>
  <message id="eBunkerConsumption"><source/><translation>Bunker consumption</translation></message>
  <message id="eFODO"><source/><translation>FO / DO</translation></message>
  <message id="eMT"><source/><translation> MT</translation></message>
  <message id="reportTitle"><source/><translation>Result</translation></message>
  <message id="reportLacksRoute"><source/><translation>Route not calculated: the profit may be overstated.</translation></message>
  <message id="reportLessDemurrage"><source/><translation>Less demurrage</translation></message>
  <message id="reportLessHireComm"><source/><translation>Less hire commission</translation></message>
  <message id="reportTotalDays"><source/><translation>Total days</translation></message>
  <message id="reportSeaDays"><source/><translation>At sea</translation></message>
  <message id="reportIdleDays"><source/><translation>Idle in port</translation></message>
  <message id="reportWorkDays"><source/><translation>Working in port</translation></message>
  <message id="reportFOExpense"><source/><translation>Fuel oil cost</translation></message>
  <message id="reportDOExpense"><source/><translation>Diesel oil cost</translation></message>
  <message id="reportConsumption"><source/><translation>Consumption, MT</translation></message>
  <message id="reportPrice"><source/><translation>Price per MT</translation></message>
  <message id="reportMail"><source/><translation>Send by e-mail</translation></message>
  <message id="savePrompt"><source/><translation>Title of the estimate</translation></message>
  <message id="save"><source/><translation>Save</translation></message>
  <message id="saveAs"><source/><translation>Save as new</translation></message>
  <message id="saveTitleMissing"><source/><translation>Enter a title to save the estimate.</translation></message>
  <message id="eSaveSuccess"><source/><translation>The estimate has been saved.</translation></message>
  <message id="eSaveFailed"><source/><translation>“%1” could not be saved.</translation></message>

  <!-- history -->
  <message id="timeFilter1"><source/><translation>Past month</translation></message>
  <message id="timeFilter2"><source/><translation>Past 3 months</translation></message>
  <message id="timeFilter3"><source/><translation>Past 6 months</translation></message>
  <message id="timeFilter4"><source/><translation>Past 12 months</translation></message>
  <message id="timeFilter5"><source/><translation>Over a year ago</translation></message>
  <message id="recordSearchPrompt"><source/><translation>Search by title</translation></message>
  <message id="recordSearch"><source/><translation>Search</translation></message>
  <message id="recordLoad"><source/><translation>Open</translation></message>
  <message id="recordDelete"><source/><translation>Delete</translation></message>
  <message id="recordNone"><source/><translation>No saved estimates match these filters.</translation></message>
  <message id="recordFailed"><source/><translation>The saved estimates could not be listed.</translation></message>
  <message id="recordUnreadable"><source/><translation>“%1” cannot be opened: its saved document is damaged.</translation></message>
  <message id="errFailtoDelRecord"><source/><translation>The estimate could not be deleted.</translation></message>
</context>
</TS>
