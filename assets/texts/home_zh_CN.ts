<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
  <name>common</name>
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
