<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
  <name>common</name>
  <message id="errServiceInsecure"><source/><translation>与服务器的连接不安全。</translation></message>
  <message id="errServiceReply"><source/><translation>无法读取服务器的响应。</translation></message>
  <message id="errServiceStatus"><source/><translation>服务器暂时不可用（HTTP %1）。</translation></message>
  <message id="errServiceTimeout"><source/><translation>服务器响应超时。</translation></message>
  <message id="errServiceUnreachable"><source/><translation>无法连接服务器，请检查网络。</translation></message>
  <message id="today"><source/><translation>今天 </translation></message>
</context>
<context>
  <name>controls</name>
</context>
<context>
  <name>shell</name>
</context>
<context>
  <name>account</name>
</context>
<context>
  <name>settings</name>
</context>
<context>
  <name>map</name>
</context>
<context>
  <name>distance</name>
</context>
<context>
  <name>rotation</name>
</context>
<context>
  <name>cargo</name>
</context>
<context>
  <name>bunker</name>
</context>
<context>
  <name>report</name>
</context>
<context>
  <name>history</name>
</context>
</TS>
