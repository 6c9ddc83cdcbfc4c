<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
  <name/>
  <!-- common -->
  <message id="errServiceInsecure"><source/><translation>与服务器的连接不安全。</translation></message>
  <message id="errServiceReply"><source/><translation>无法读取服务器的响应。</translation></message>
  <message id="errServiceStatus"><source/><translation>服务器暂时不可用（HTTP %1）。</translation></message>
  <message id="errServiceTimeout"><source/><translation>服务器响应超时。</translation></message>
  <message id="errServiceUnreachable"><source/><translation>无法连接服务器，请检查网络。</translation></message>
  <message id="today"><source/><translation>今天 </translation></message>

  <!-- controls -->
  <message id="alertClose"><source/><translation>关闭</translation></message>
  <message id="alertLogIn"><source/><translation>登录</translation></message>
  <message id="alertSignUp"><source/><translation>注册</translation></message>
  <message id="busy"><source/><translation>请稍候</translation></message>
  <message id="dateDay"><source/><translation>日</translation></message>
  <message id="dateHour"><source/><translation>时</translation></message>
  <message id="dateMinute"><source/><translation>分</translation></message>
  <message id="dateMonth"><source/><translation>月</translation></message>
  <message id="dateYear"><source/><translation>年</translation></message>
  <message id="keyClear"><source/><translation>清空</translation></message>
  <message id="keyDelete"><source/><translation>删除</translation></message>
  <message id="keyHide"><source/><translation>收起键盘</translation></message>
  <message id="keyLeft"><source/><translation>光标左移</translation></message>
  <message id="keyRight"><source/><translation>光标右移</translation></message>
  <message id="numberInvalid"><source/><translation>请输入有效的数字。</translation></message>
  <message id="numberNegative"><source/><translation>数值不能为负。</translation></message>
  <message id="numberRequired"><source/><translation>请输入数值。</translation></message>
  <message id="numberTooLarge"><source/><translation>数值不能大于 %1。</translation></message>
  <message id="numberTooPrecise"><source/><translation>小数位数过多。</translation></message>
  <message id="numberTooSmall"><source/><translation>数值不能小于 %1。</translation></message>

  <!-- shell -->
  <message id="appName"><source/><translation>Orvo Distance</translation></message>
  <message id="appTagline"><source/><translation>海运里程与航次估算</translation></message>
  <message id="menuDistance"><source/><translation>里程计算</translation></message>
  <message id="menuHistory"><source/><translation>历史记录</translation></message>
  <message id="menuSetting"><source/><translation>设置</translation></message>
  <message id="menuHelp"><source/><translation>帮助</translation></message>
  <message id="menuSponsor"><source/><translation>赞助商</translation></message>
  <message id="recordTitle"><source/><translation>历史估算</translation></message>
  <message id="settingTitle"><source/><translation>设置</translation></message>
  <message id="adTitle"><source/><translation>赞助商</translation></message>
  <message id="tabMenu"><source/><translation>菜单</translation></message>
  <message id="tabMap"><source/><translation>地图</translation></message>
  <message id="tabPortRotation"><source/><translation>港序</translation></message>
  <message id="tabCargo"><source/><translation>货物</translation></message>
  <message id="tabBunker"><source/><translation>燃油与成本</translation></message>
  <message id="tabReport"><source/><translation>估算结果</translation></message>
  <message id="loginoutBtn"><source/><translation>退出登录</translation></message>
  <message id="loginSigninBtn"><source/><translation>登录</translation></message>
  <message id="guestName"><source/><translation>游客</translation></message>
  <message id="errPageNotOpened"><source/><translation>没有浏览器能打开该网页。网址是 %1</translation></message>
  <message id="errMailNotOpened"><source/><translation>无法启动邮件程序来写这封邮件。</translation></message>
  <message id="errorTip2"><source/><translation>您的账号已在其他设备上登录，请重新登录。</translation></message>
  <message id="errorDemoTip2"><source/><translation>访客账号无法使用此功能，请注册或登录。</translation></message>
  <message id="calculating"><source/><translation>正在计算…</translation></message>
  <message id="loadingIndictor"><source/><translation>正在加载…</translation></message>
  <message id="adPicture"><source/><translation>广告</translation></message>
  <message id="adHelp"><source/><translation>双击广告了解详情</translation></message>
  <message id="sponsorHelp"><source/><translation>左右滑动浏览，双击了解详情</translation></message>
  <message id="introPicture"><source/><translation>功能介绍</translation></message>
  <message id="introSwipe"><source/><translation>向左滑动继续</translation></message>
  <message id="introReady"><source/><translation>准备启航</translation></message>
  <message id="introReadyText"><source/><translation>现在就来估算第一个航次吧。&#10;使用指南可随时在菜单的“帮助”中查看。</translation></message>
  <message id="introStart"><source/><translation>开始使用</translation></message>
  <message id="introHelp"><source/><translation>查看使用指南</translation></message>

  <!-- account -->
  <message id="accountEmail"><source/><translation>电子邮箱</translation></message>
  <message id="accountPassword"><source/><translation>密码</translation></message>
  <message id="loginForgotPassword"><source/><translation>忘记密码？</translation></message>
  <message id="loginAsGuest"><source/><translation>以访客身份试用</translation></message>
  <message id="errorLogin"><source/><translation>邮箱或密码错误。</translation></message>
  <message id="errorLoginReply"><source/><translation>无法识别服务器的应答，请稍后再试。</translation></message>
  <message id="loginError"><source/><translation>访客登录失败，请稍后再试。</translation></message>
  <message id="signupTitle"><source/><translation>注册新账号</translation></message>
  <message id="signupPassword"><source/><translation>密码（6 至 12 位）</translation></message>
  <message id="signupRePassword"><source/><translation>再次输入密码</translation></message>
  <message id="signupNick"><source/><translation>昵称</translation></message>
  <message id="signupCompany"><source/><translation>公司名称</translation></message>
  <message id="signupAccept"><source/><translation>我已阅读并同意</translation></message>
  <message id="signupTerms"><source/><translation>服务条款</translation></message>
  <message id="signupSubmit"><source/><translation>注册</translation></message>
  <message id="signupCancel"><source/><translation>取消</translation></message>
  <message id="signupSuccess"><source/><translation>注册成功。</translation></message>
  <message id="emailEmptyAlert"><source/><translation>请输入电子邮箱。</translation></message>
  <message id="emailVerifyAlert"><source/><translation>电子邮箱格式不正确。</translation></message>
  <message id="emailExistAlert"><source/><translation>该邮箱已被注册。</translation></message>
  <message id="emailErrAlert"><source/><translation>确认邮件发送失败，请检查邮箱地址。</translation></message>
  <message id="passwordEmptyAlert"><source/><translation>请输入密码。</translation></message>
  <message id="passwordShortAlert"><source/><translation>密码不能少于 6 位。</translation></message>
  <message id="passwordLongAlert"><source/><translation>密码不能超过 12 位。</translation></message>
  <message id="passwordSameAlert"><source/><translation>两次输入的密码不一致。</translation></message>
  <message id="nickEmptyAlert"><source/><translation>请输入昵称。</translation></message>
  <message id="nickShortAlert"><source/><translation>昵称不能少于 4 个字符。</translation></message>
  <message id="nickLongAlert"><source/><translation>昵称不能超过 30 个字符。</translation></message>
  <message id="nickExistAlert"><source/><translation>该昵称已被使用。</translation></message>
  <message id="companyEmptyAlert"><source/><translation>请输入公司名称。</translation></message>
  <message id="companyShortAlert"><source/><translation>公司名称不能少于 4 个字符。</translation></message>
  <message id="companyLongAlert"><source/><translation>公司名称不能超过 30 个字符。</translation></message>
  <message id="termCheckAlert"><source/><translation>请先同意服务条款。</translation></message>

  <!-- settings -->
  <message id="settingUser"><source/><translation>当前用户</translation></message>
  <message id="settingRoute"><source/><translation>默认航路</translation></message>
  <message id="settingRouteChoose"><source/><translation>选择…</translation></message>
  <message id="settingRouteOptions"><source/><translation>航线选项</translation></message>
  <message id="settingRoutePassages"><source/><translation>允许经过的运河与海峡</translation></message>
  <message id="settingSpeed"><source/><translation>默认航速</translation></message>
  <message id="settingDefaultsNote"><source/><translation>用于新航次：清空地图即可开始新航次。</translation></message>
  <message id="settingLanguage"><source/><translation>语言</translation></message>
  <message id="settingAdverts"><source/><translation>启动广告</translation></message>
  <message id="settingVersion"><source/><translation>版本</translation></message>
  <message id="updateNewVersion"><source/><translation>下载新版本</translation></message>
  <message id="noNewVersion"><source/><translation>已是最新版本</translation></message>

  <!-- map -->
  <message id="mapName"><source/><translation>地图</translation></message>
  <message id="mapNotSetUp"><source/><translation>此地图尚未配置，请选择其他地图。</translation></message>
  <message id="mapUnreachable"><source/><translation>无法连接此地图。</translation></message>

  <!-- distance -->
  <message id="dSPEED"><source/><translation>航速</translation></message>
  <message id="dKnot"><source/><translation>节</translation></message>
  <message id="speedWhole"><source/><translation>节</translation></message>
  <message id="speedPart"><source/><translation>百分之一节</translation></message>
  <message id="inputPort"><source/><translation>输入起运港</translation></message>
  <message id="inputNextPort"><source/><translation>输入下一港口</translation></message>
  <message id="eSelectVessel"><source/><translation>选择船舶</translation></message>
  <message id="clearVoyage"><source/><translation>清空航次</translation></message>
  <message id="dCalculate"><source/><translation>计算</translation></message>
  <message id="dNoRoute"><source/><translation>未能找到航线，请检查港口和禁行的通道。</translation></message>
  <message id="dConnectFailed"><source/><translation>计算失败！可能与服务器的网络连接不畅，请稍后再试！</translation></message>
  <message id="chooseMap"><source/><translation>选择地图</translation></message>
  <message id="resultDistance"><source/><translation>航程（海里）</translation></message>
  <message id="resultSeaDays"><source/><translation>航行天数</translation></message>
  <message id="resultDetails"><source/><translation>详情</translation></message>
  <message id="routeTitle"><source/><translation>航路点</translation></message>
  <message id="routeLegend"><source/><translation>图例</translation></message>
  <message id="routeLegendHint"><source/><translation>点按航路点即可更改。</translation></message>
  <message id="aslRule"><source/><translation>遵守群岛海道</translation></message>
  <message id="piracyRule"><source/><translation>防海盗航线</translation></message>
  <message id="notAllowViaRoute"><source/><translation>禁止通过</translation></message>
  <message id="allowViaRoute"><source/><translation>允许通过</translation></message>
  <message id="viaRoute"><source/><translation>指定经过</translation></message>
  <message id="routePositionDec"><source/><translation>选择经过点的位置</translation></message>
  <message id="routePositionAlert"><source/><translation>请先输入港口，再指定经过点。</translation></message>
  <message id="actDeletePort"><source/><translation>删除港口</translation></message>
  <message id="actMoveUpPort"><source/><translation>上移</translation></message>
  <message id="actMoveDownPort"><source/><translation>下移</translation></message>
  <message id="actMoveToPort"><source/><translation>移动到…</translation></message>
  <message id="portPositionDec"><source/><translation>选择港口位置</translation></message>
  <message id="firstPostion"><source/><translation>排在首位</translation></message>
  <message id="afterPostion"><source/><translation>前一港：</translation></message>
  <message id="emptyPortRow"><source/><translation>（空行）</translation></message>
  <message id="bugTitle"><source/><translation>意见反馈</translation></message>
  <message id="bugPrompt"><source/><translation>航程有误或缺少港口？请告诉我们。</translation></message>
  <message id="bugSubmit"><source/><translation>提交</translation></message>
  <message id="bugCancel"><source/><translation>取消</translation></message>
  <message id="bugEmptyErr"><source/><translation>请先填写反馈内容。</translation></message>
  <message id="bugSubmited"><source/><translation>反馈已提交，谢谢！</translation></message>
  <message id="bugSubmitFailed"><source/><translation>反馈提交失败，请重试。</translation></message>

  <!-- rotation -->
  <message id="Loading"><source/><translation>装货</translation></message>
  <message id="Discharging"><source/><translation>卸货</translation></message>
  <message id="Ballast"><source/><translation>空放</translation></message>
  <message id="Routing"><source/><translation>途经</translation></message>
  <message id="Bunkering"><source/><translation>加油</translation></message>
  <message id="Canal"><source/><translation>过运河</translation></message>
  <message id="Repair"><source/><translation>修船</translation></message>
  <message id="Waiting"><source/><translation>等待</translation></message>
  <message id="sectionBack"><source/><translation>上一步</translation></message>
  <message id="sectionNext"><source/><translation>下一步</translation></message>
  <message id="portTitle"><source/><translation>港序</translation></message>
  <message id="rowMenu"><source/><translation>行操作</translation></message>
  <message id="deleteRow"><source/><translation>删除</translation></message>
  <message id="insertRow"><source/><translation>在前面插入港口</translation></message>
  <message id="newRow"><source/><translation>添加港口</translation></message>
  <message id="moveUpRow"><source/><translation>上移</translation></message>
  <message id="moveDownRow"><source/><translation>下移</translation></message>
  <message id="dPort"><source/><translation>港口</translation></message>
  <message id="selectTask"><source/><translation>选择任务</translation></message>
  <message id="portPrompt"><source/><translation>港口名称</translation></message>
  <message id="portDistance"><source/><translation>航程（海里）</translation></message>
  <message id="portTotalDays"><source/><translation>总天数</translation></message>
  <message id="portSeaDays"><source/><translation>航行天数</translation></message>
  <message id="portIdleDays"><source/><translation>停泊天数</translation></message>
  <message id="portWorkDays"><source/><translation>作业天数</translation></message>
  <message id="portSpeed"><source/><translation>航速（节）</translation></message>
  <message id="portCharge"><source/><translation>港口使费</translation></message>
  <message id="portDeparture"><source/><translation>出发时间</translation></message>
  <message id="portEta"><source/><translation>预计完成</translation></message>
  <message id="portArrive"><source/><translation>抵港</translation></message>
  <message id="portDepart"><source/><translation>离港</translation></message>
  <message id="portMargins"><source/><translation>富余时间</translation></message>
  <message id="portCalculate"><source/><translation>计算</translation></message>

  <!-- cargo -->
  <message id="cargoTitle"><source/><translation>货物</translation></message>
  <message id="cargoNo"><source/><translation>货物</translation></message>
  <message id="cargoName"><source/><translation>货名</translation></message>
  <message id="lPromptPort"><source/><translation>选择装货港</translation></message>
  <message id="dPromptPort"><source/><translation>选择卸货港</translation></message>
  <message id="insertCargo"><source/><translation>在前面插入货物</translation></message>
  <message id="newCargo"><source/><translation>添加货物</translation></message>
  <message id="cargoQuantity"><source/><translation>货量</translation></message>
  <message id="cargoUnit"><source/><translation>单位</translation></message>
  <message id="cargoFreight"><source/><translation>运价</translation></message>
  <message id="cargoAddComm"><source/><translation>洽租佣金（%）</translation></message>
  <message id="cargoBrokerage"><source/><translation>经纪佣金（%）</translation></message>
  <message id="cargoTax"><source/><translation>运费税（%）</translation></message>
  <message id="cargoRevenue"><source/><translation>运费收入</translation></message>

  <!-- bunker -->
  <message id="bunkerTitle"><source/><translation>燃油与费用</translation></message>
  <message id="bunkerPerDay"><source/><translation>日耗（吨/天）</translation></message>
  <message id="bunkerFuelOil"><source/><translation>重油 FO</translation></message>
  <message id="bunkerDieselOil"><source/><translation>轻油 DO</translation></message>
  <message id="bunkerLaden"><source/><translation>满载</translation></message>
  <message id="bunkerBallast"><source/><translation>空放</translation></message>
  <message id="bunkerIdle"><source/><translation>在港停泊</translation></message>
  <message id="bunkerWorking"><source/><translation>在港作业</translation></message>
  <message id="bunkerDieselNote"><source/><translation>海上航行的轻油一律按满载日耗计算。</translation></message>
  <message id="bunkerFOPrice"><source/><translation>重油价格（每吨）</translation></message>
  <message id="bunkerDOPrice"><source/><translation>轻油价格（每吨）</translation></message>
  <message id="bunkerPickPrice"><source/><translation>从油价表中选择</translation></message>
  <message id="bunkerPricePort"><source/><translation>加油港</translation></message>
  <message id="bunkerPriceQuote"><source/><translation>油价及油品</translation></message>
  <message id="bunkerPricesLoading"><source/><translation>正在加载油价…</translation></message>
  <message id="bunkerPricesFailed"><source/><translation>油价加载失败。请直接输入油价，或重新打开此列表再试。</translation></message>
  <message id="bunkerPricesNone"><source/><translation>暂无油价。</translation></message>
  <message id="bunkerHire"><source/><translation>日租金</translation></message>
  <message id="bunkerHireComm"><source/><translation>租金佣金（%）</translation></message>
  <message id="bunkerLumpSums"><source/><translation>整个航次的金额</translation></message>
  <message id="bunkerDemurrage"><source/><translation>滞期费（收入）</translation></message>
  <message id="bunkerDespatch"><source/><translation>速遣费（支出）</translation></message>
  <message id="bunkerCEV"><source/><translation>通讯招待伙食费（支出）</translation></message>
  <message id="bunkerILOHC"><source/><translation>扫舱费 ILOHC（支出）</translation></message>
  <message id="bunkerBallastBonus"><source/><translation>空放补贴（支出）</translation></message>
  <message id="bunkerOther"><source/><translation>其他费用（支出）</translation></message>

  <!-- report -->
  <message id="eProfitLoss"><source/><translation>盈亏</translation></message>
  <message id="eAsHireDay"><source/><translation>日等价期租</translation></message>
  <message id="eTtlRevenue"><source/><translation>总收入</translation></message>
  <message id="eTtlExpense"><source/><translation>总支出</translation></message>
  <message id="eBunkerExpense"><source/><translation>燃油费</translation></message>
  <message id="ePortCharge"><source/><translation>港口使费</translation></message>
  <message id="eCommission"><source/><translation>洽租佣金</translation></message>
  <message id="eBrokerage"><source/><translation>经纪佣金</translation></message>
  <message id="eTax"><source/><translation>运费税</translation></message>
  <message id="eDemurrage"><source/><translation>滞期费</translation></message>
  <message id="eDispatch"><source/><translation>速遣费</translation></message>
  <message id="eHireExpense"><source/><translation>租金</translation></message>
  <message id="eHireComm"><source/><translation>租金佣金</translation></message>
  <message id="CEV"><source/><translation>通讯招待伙食费</translation></message>
  <message id="ILOHC"><source/><translation>扫舱费</translation></message>
  <message id="BallastBonus"><source/><translation>空放补贴</translation></message>
  <message id="eOtherCharge"><source/><translation>其他费用</translation></message>
  <message id="eTTLDuration"><source/><translation>航次总天数</translation></message>
  <message id="eSeaIdleWork"><source/><translation>航行 / 停泊 / 作业</translation></message>
  <message id="eDays"><source/><translation>天</translation></message>
  <message id="eBunkerConsumption"><source/><translation>燃油消耗</translation></message>
  <message id="eFODO"><source/><translation>重油 / 轻油</translation></message>
  <message id="eMT"><source/><translation>吨</translation></message>
  <message id="reportTitle"><source/><translation>估算结果</translation></message>
  <message id="reportLacksRoute"><source/><translation>航线尚未计算，利润可能偏高。</translation></message>
  <message id="reportLessDemurrage"><source/><translation>减：滞期费</translation></message>
  <message id="reportLessHireComm"><source/><translation>减：租金佣金</translation></message>
  <message id="reportTotalDays"><source/><translation>航次总天数</translation></message>
  <message id="reportSeaDays"><source/><translation>航行天数</translation></message>
  <message id="reportIdleDays"><source/><translation>停泊天数</translation></message>
  <message id="reportWorkDays"><source/><translation>作业天数</translation></message>
  <message id="reportFOExpense"><source/><translation>重油费用</translation></message>
  <message id="reportDOExpense"><source/><translation>轻油费用</translation></message>
  <message id="reportConsumption"><source/><translation>消耗量（吨）</translation></message>
  <message id="reportPrice"><source/><translation>每吨价格</translation></message>
  <message id="reportMail"><source/><translation>通过邮件发送</translation></message>
  <message id="savePrompt"><source/><translation>请输入估算标题</translation></message>
  <message id="save"><source/><translation>保存</translation></message>
  <message id="saveAs"><source/><translation>另存为</translation></message>
  <message id="saveTitleMissing"><source/><translation>请先输入标题，再保存估算。</translation></message>
  <message id="eSaveSuccess"><source/><translation>估算已保存。</translation></message>
  <message id="eSaveFailed"><source/><translation>“%1”保存失败。</translation></message>

  <!-- history -->
  <message id="timeFilter1"><source/><translation>最近一个月</translation></message>
  <message id="timeFilter2"><source/><translation>最近三个月</translation></message>
  <message id="timeFilter3"><source/><translation>最近六个月</translation></message>
  <message id="timeFilter4"><source/><translation>最近一年</translation></message>
  <message id="timeFilter5"><source/><translation>一年以前</translation></message>
  <message id="recordSearchPrompt"><source/><translation>按标题搜索</translation></message>
  <message id="recordSearch"><source/><translation>搜索</translation></message>
  <message id="recordLoad"><source/><translation>打开</translation></message>
  <message id="recordDelete"><source/><translation>删除</translation></message>
  <message id="recordNone"><source/><translation>没有符合条件的估算记录。</translation></message>
  <message id="recordFailed"><source/><translation>未能获取估算记录。</translation></message>
  <message id="recordUnreadable"><source/><translation>无法打开“%1”：其保存的文档已损坏。</translation></message>
  <message id="errFailtoDelRecord"><source/><translation>删除估算失败。</translation></message>
</context>
</TS>
