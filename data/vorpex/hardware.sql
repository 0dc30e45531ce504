-- The video outputs and inputs of the panels and the kinds of pad communication, in
-- both formats. Resolutions and input cards have one Yes/No column per
-- panel. LORVEX-1 offers rows 2 and 5 of the resolutions and three input cards;
-- LORVEX-3 offers one resolution twice, with other rates the second time.

CREATE TABLE "Output Resolutions" ("Resolution" TEXT, "Rates" TEXT, "Size" TEXT, "LORVEX-1" YESNO, "LORVEX-3" YESNO);
INSERT INTO "Output Resolutions" VALUES
  ('640x480',   '60',    '640x480',   0,  -1),
  ('800x600',   '60;75', '800x600',   -1, -1),
  ('1024x768',  '60',    '1024x768',  0,  0),
  ('1280x720',  '50;60', '1280x720',  0,  -1),
  ('1920x1080', '50;60', '1920x1088', -1, 0),
  ('640x480',   '30',    '640x482',   0,  -1);

CREATE TABLE "Video Source Input Cards" ("Input Value" SMALLINT, "Mother Card" TEXT, "Daughter Card" TEXT,
  "LORVEX-1" YESNO, "LORVEX-3" YESNO);
INSERT INTO "Video Source Input Cards" VALUES
  (1, 'Composite 1', 'S-Video 1',   -1, 0),
  (2, 'Composite 2', 'S-Video 2',   0,  -1),
  (3, 'RGB 1',       'Component 1', -1, 0),
  (4, 'RGB 2',       'Component 2', -1, -1);

-- The kinds of pad communication; the pads themselves ("Pad Area") differ between
-- the layouts and are in each format's own file.
CREATE TABLE "Pad Comm" ("Index" SMALLINT, "Comm Type" TEXT, "Note" TEXT);
INSERT INTO "Pad Comm" VALUES
  (0, 'IR',     'infrared'),
  (1, 'Serial', NULL),
  (2, 'Relay',  NULL);
