-- A panel-definition database in the new format (version 1.007.0000 and later).
-- LORVEX-1 sets nearly every column; the other panels cover one rule each: families
-- (LORVEX-*, DOVREK*), home versions (-CH, -HULVAN), an unlisted panel, the browser
-- panel, a project equivalent (MERIN-4), page sizes from "Multi Resolutions", sounds,
-- and a name holding a double quote.

ALTER TABLE "Panel Definitions" ADD COLUMN "Pad Area" YESNO;
ALTER TABLE "Panel Definitions" ADD COLUMN "Pad Area Num" SMALLINT;

INSERT INTO "Database Versions" ("Database Version") VALUES ('1.006.0002'), ('1.007.0000');

INSERT INTO "Panel Definitions"
  ("Panel_Name", "ShowInTargetList", "Description", "Version", "maxHorizontalPixels", "maxVerticalPixels",
   "displayType", "maxDisplayListSize", "firmwarePrefix", "rackName", "maxAllowedNumFonts",
   "objectID_0", "objectID_1", "objectID_2", "objectID_3", "numFirmwareFiles",
   "AllowChangePageSize", "VideoEnabled", "VideoObjectSourceSelect", "RGBEnabled", "LogicEnabled",
   "FixedFunctionPanel", "IOType", "FeedbackType", "Graphic Alignment", "BitsPerPixel", "RequiresAuxDvc",
   "JepDvcCode", "JepSymbolCode", "UIMacro", "panelType", "SoundOnly", "MaxDigitalJoin", "MinDigitalJoin",
   "MaxAnalogJoin", "MinAnalogJoin", "MaxSerialJoin", "MinSerialJoin", "MaxHardKeys", "Pad Area",
   "Pad Area Num", "Key Click", "Popup Windows", "Compiler Type", "System Bar", "HardKeyImageFileName",
   "16Bits Graphic", "Dynamic Graphic", "PNG Format", "Video Source Type", "Build-In Project Name",
   "Hard Button Join", "Panel Size Type", "Panel ID", "HarkKeys For Page", "Horizontal Scrolling",
   "System Bar Template Name", "Widget", "Video Source Input", "Annotation", "Local Logic",
   "Keyclick File Name", "PreRender", "Z-Order", "Effect Type", "Font Scale Level")
VALUES
  -- The symbol code is stored as the 16-bit pattern of -2.
  ('LORVEX-1', 'Yes', 'Ten-inch colour touch panel', 2400, 640, 480,
   'True_Color', 4194304, 'LX1', 'LORVEX Rack', 200,
   'Button', 'Text', 'Scroll List', 'ScriptObj', 3,
   'Yes', 'Yes', 'No', 'yes', 'Yes',
   'No', 'IP_IO', 'Real_Feedback', 'Byte', 16, 1,
   12, 65534, 'LX1Macro', 'PANEL_MULTISTATE', 0, 4000, 1,
   1000, 1, 500, 1, 12, -1,
   0, 0, 8, 'COMPILER_MERIN', 0, 'lx1keys.png',
   -1, -1, -1, 2, 'LX1 Demo',
   -1, 3, 101, 6, -1,
   'LX1 Bar', -1, 4, -1, -1,
   'click1.wav', 1, -1, 2, 3);

INSERT INTO "Panel Definitions" ("Panel_Name", "ShowInTargetList", "Description", "Version",
  "maxHorizontalPixels", "maxVerticalPixels", "displayType", "Panel ID", "objectID_0", "objectID_1", "objectID_2", "objectID_3", "objectID_4", "objectID_5", "objectID_6", "objectID_7", "objectID_8", "objectID_9", "objectID_10", "objectID_11", "objectID_12", "objectID_13", "objectID_14", "objectID_15", "objectID_16", "objectID_17", "objectID_18", "objectID_19", "objectID_20", "objectID_21", "objectID_22", "objectID_23", "objectID_24", "objectID_25", "objectID_26", "objectID_27", "objectID_28", "objectID_29", "objectID_30")
VALUES ('LORVEX-3', 'Yes', 'Seven-inch panel', 2300, 800, 600, 'Video_True_Color', 103, 'Button', 'Border', 'Line', 'Text', 'Gauge', 'Slider', 'Image', 'SubObject', 'Legend', 'DigitalGauge', 'Clock', 'Time', 'Date', 'Percent', 'PanelSlider', 'PanelGauge', 'PanelImage', 'PanelButton', 'Video', 'Rgb', 'Ao', 'HexGauge', 'EditBox', 'Combo', 'Media Player', 'Battery', 'RF Indicator', 'ScriptObj', 'Scroll List', 'WebDial', 'WebAnchor');

INSERT INTO "Panel Definitions" ("Panel_Name", "ShowInTargetList", "Description", "Version",
  "maxHorizontalPixels", "maxVerticalPixels", "displayType", "firmwarePrefix", "Compiler Type", "panelType",
  "ProjEquivType", "Panel ID", "Key Click", "System Bar")
VALUES
  ('LORVEX-8',      'Yes',  'Wall panel',                  2300, 320, 240, 'Many_Color',   NULL,  NULL,                        NULL,            NULL,       108, -1, -1),
  ('LORVEX-10',     'Yes',  'Family of the small panels',  2300, 640, 480, 'Eight_Color',  'L10', NULL,                        NULL,            NULL,       110, 0,  0),
  ('DOVREK',        'Yes',  'Handheld remote',             2200, 240, 320, 'IP_IO',        'DV',  'COMPILER_DOVREK',           'PRONTO_ORIGINAL', NULL,     200, 0,  0),
  ('DOVREK-1',      'Yes',  'Handheld remote, second',     2200, 240, 320, 'true_color',   'DV',  'COMPILER_NOT_KNOWN',        NULL,            NULL,       201, 0,  0),
  ('KORVEL-CH',     'Yes',  'Home panel',                  2100, 640, 480, 'Sixty_Four_Color', NULL, NULL,                     NULL,            NULL,       301, 0,  0),
  ('KORVEL-HULVAN', 'Yes',  'Home panel, second line',     2100, 640, 480, 'Four_Gray',    NULL,  NULL,                        NULL,            NULL,       302, 0,  0),
  ('LORVEX-5',      'No',   'Withdrawn panel',             2000, 640, 480, 'Many_Color',   NULL,  NULL,                        NULL,            NULL,       105, 0,  0),
  ('BROWSER',       'Byte', 'Web browser target',          2500, 1024, 768, 'True_Color',  NULL,  'COMPILER_COMPILER_BROWSER', 'WEB_ORIGINAL',  NULL,       400, 0,  0),
  ('MERIN-4',       'Yes',  'Shares the project of LORVEX-3', 2300, 800, 600, 'Many_Color', NULL, NULL,                       NULL,            'LORVEX-3', 104, 0,  0),
  ('TALL "Q" 7',    'Yes',  'Tall panel "Q"',              2300, 480, 800, 'Four_Gray',    NULL,  NULL,                        NULL,            NULL,       107, 0,  0);

-- Page sizes beyond the panel's own pair.
CREATE TABLE "Multi Resolutions" ("Panel_Name" TEXT, "HorizontalPixels" TEXT, "VerticalPixels" TEXT);
INSERT INTO "Multi Resolutions" VALUES
  ('LORVEX-1', '800;1024;1280', '600;768'),
  ('KORVEL-CH', ';1024;;1280;', '768;1024');

-- One column per panel that offers sounds.
CREATE TABLE "Sound Definitions" (
  "Sound_Name" TEXT,
  "LORVEX-1" YESNO,
  "LORVEX-3" YESNO,
  "LORVEX-10" YESNO,
  "DOVREK" YESNO,
  "DOVREK-1" YESNO,
  "TALL ""Q"" 7" YESNO
);
INSERT INTO "Sound Definitions" VALUES
  ('Chime',   0, -1, 0,  0,  0, 0),
  ('Click',   0, -1, -1, 0,  0, 0),
  ('Tone',    0, -1, 0,  0,  0, 0),
  ('Beep',    0, 0,  -1, -1, 0, 0),
  ('Whistle', 0, 0,  0,  0,  0, -1);

-- Each panel's reserved joins, row by row. LORVEX-1 has a join numbered 0; LORVEX-3
-- has none; the rows of the panel whose name holds a double quote stand beside rows
-- of names that differ from it only by the quote.
CREATE TABLE "Digital Reserved Joins" ("PANEL NAME" TEXT, "JOIN NUMBER" SMALLINT, "QUARN/Kelvo Name" TEXT);
INSERT INTO "Digital Reserved Joins" VALUES
  ('LORVEX-1',   1, 'Power On'),
  ('LORVEX-1',   0, 'Spare'),
  ('LORVEX-1',   2, 'Power Off'),
  ('LORVEX-1',   3, 'Menu'),
  ('TALL "Q" 7', 7, 'Quote Join'),
  ('TALL ',      8, 'Prefix Join'),
  ('TALL Q 7',   9, 'Unquoted Join');

CREATE TABLE "Analog Reserved Joins" ("PANEL NAME" TEXT, "JOIN NUMBER" SMALLINT, "QUARN/Kelvo Name" TEXT,
  "Max Value" SMALLINT, "Min Value" SMALLINT, "Default Value" SMALLINT, "Flag" SMALLINT);
INSERT INTO "Analog Reserved Joins" VALUES
  ('LORVEX-1', 1, 'Volume', 255,  0,    128, 1),
  ('LORVEX-1', 2, 'Level',  100,  -100, 0,   2);

-- Pads per panel (the layout of version 1.003.005 on): LORVEX-1 carries the left
-- and the top pad, LORVEX-3 the right and the top pad.
CREATE TABLE "Pad Area" ("Name" TEXT, "Analog Value" SMALLINT, "Comm 1" TEXT, "Comm 2" TEXT,
  "LORVEX-1" YESNO, "LORVEX-3" YESNO);
INSERT INTO "Pad Area" VALUES
  ('Left Pad',  1, 'IR',    'Serial', -1, 0),
  ('Right Pad', 2, 'IR',    NULL,     0,  -1),
  ('Top Pad',   3, 'Relay', 'IR',     -1, -1);

-- The embedded applications each panel offers, found by its "Panel ID": LORVEX-1 (101)
-- offers WordPad, Skype and the browser, with property values for two of them;
-- LORVEX-3 (103) offers one application and has no property values.
CREATE TABLE "Embedded Apps List" ("PANEL NAME" SMALLINT, "App Name" SMALLINT, "Max Width" SMALLINT,
  "Max Height" SMALLINT, "Help ID" SMALLINT);
INSERT INTO "Embedded Apps List" VALUES
  (101, 2,  640,  480, 5002),
  (101, 26, 800,  600, 5026),
  (101, 0,  1024, 768, 5000),
  (103, 3,  500,  400, NULL);

CREATE TABLE "Embedded App Properties Map" ("PANEL NAME" SMALLINT, "App Name" SMALLINT, "Properties" SMALLINT);
INSERT INTO "Embedded App Properties Map" VALUES
  (101, 2,  1),
  (101, 26, 4),
  (101, 2,  17);

-- The property records of the panels' objects, per panel family. The saved query
-- "PropertiesForPanel" gives a panel's records; its parameter [Enter Panel Name]
-- filters the column of that name.
CREATE TABLE "Panel Families" ("Panel_Name" TEXT, "Family ID" SMALLINT);
INSERT INTO "Panel Families" VALUES ('LORVEX-1', 1), ('LORVEX-3', 1), ('TALL "Q" 7', 2);

CREATE TABLE "Family Object Properties" ("Family ID" SMALLINT, "Object ID" SMALLINT, "Property ID" SMALLINT,
  "Property Type ID" SMALLINT, "Belongs To ID" SMALLINT, "IO ID" SMALLINT, "Description" TEXT);
INSERT INTO "Family Object Properties" VALUES
  (1, 10, 100, 2, 3, 1, 'Text'),
  (1, 10, 101, 1, 4, 2, 'Pressed state'),
  (1, 10, 102, 1, 5, 0, 'Feedback'),
  (1, 10, 103, 3, 9, 1, 'Sound'),
  (1, 11, 100, 7, 3, 1, 'Text of a gauge'),
  (2, 10, 200, 4, 3, 2, 'Quoted panel text');

CREATE VIEW "PropertiesForPanel" AS
  SELECT f."Panel_Name" AS "Enter Panel Name", p."Family ID", p."Object ID", p."Property Type ID",
         p."Belongs To ID", p."IO ID", p."Property ID", p."Description"
  FROM "Panel Families" f JOIN "Family Object Properties" p ON p."Family ID" = f."Family ID"
  ORDER BY p.rowid;
