<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
  <name>common</name>
  <message id="errServiceInsecure"><source/><translation>The connection to the server is not secure.</translation></message>
  <message id="errServiceReply"><source/><translation>The server's reply could not be read.</translation></message>
  <message id="errServiceStatus"><source/><translation>The server is not available (HTTP %1).</translation></message>
  <message id="errServiceTimeout"><source/><translation>The server did not answer in time.</translation></message>
  <message id="errServiceUnreachable"><source/><translation>Cannot reach the server. Please check your network.</translation></message>
  <message id="today"><source/><translation>Today </translation></message>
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
