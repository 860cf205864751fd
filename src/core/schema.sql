-- The schema of account.mdb. Names are the initials of their Chinese names.
--
-- Dates are text yyyy-mm-dd, times text hh:mm:ss, amounts REAL yuan with at most four decimals, yes and no -1 and 0.
-- The rates of the rate tables may have more decimals: the rating reads them in single precision.
-- There are no constraints beyond the keys, so that support staff can load rows with the sqlcipher shell.

pragma user_version = 1;

------------------------------------------------------------------------------------------------------------------------
-- The site
------------------------------------------------------------------------------------------------------------------------

-- System parameters; one row.
create table xtcsb (
    yhmc       text default '',      -- name of the site
    jxcs       text default 'BH-01', -- exchange model of the first port
    jxcs2      text default 'BH-01', -- exchange model of the second port
    shcd       integer default -1,   -- local calls may go into the call log
    bj         integer default 0,    -- long-distance calls are charged over the discount bands
    sybb       integer default 0,    -- version: 0 enterprise, 1 hotel
    multiRate  integer default 0,    -- special numbers are looked up
    multiTime  integer default 0,    -- kept for the settings window; the rating does not read it
    doublePort integer default 0,    -- the second port is in use
    fwff       integer default 0,    -- service fee: 0 a share of the charge, else fixed per call
    fwl        real default 0,       -- that share, in per cent
    shfw       real default 0,       -- fixed fee of a local call
    gnfw       real default 0,       -- fixed fee of a domestic long-distance call
    gjfw       real default 0,       -- fixed fee of an international call
    gafw       real default 0,       -- fixed fee of a call to Hong Kong or Macao
    twfw       real default 0,       -- fixed fee of a call to Taiwan
    nhfw       real default 0,       -- fixed fee of a rural call
    qsmz       integer default 0,    -- calls shorter than this many seconds are not charged
    ycrq       integer default 1,    -- first day of the billing month; 0 for no month settlement
    ajxx       real default 0,       -- deposit floor of the hotel alarm
    Output     integer default 0     -- rated calls are exported to output.mdb
);

-- Employees, who are the operators.
create table ygxxb (
    gh text,             -- employee number
    xm text,             -- name
    mm text,             -- salted hash of the password
    jb text default '低'  -- level: 高 administrator, 低 operator
);

-- Departments.
create table bmxxb (
    bmh    text,            -- department number
    bmmc   text,            -- department name
    "Desc" text default ''  -- description
);
create index bmxxb_bmh on bmxxb (bmh);

-- Extensions.
create table fjxxb (
    fjh        text,              -- extension
    xm         text,              -- holder's name
    bmh        text,              -- department number
    kz         integer default 3, -- control code: 0 not charged, 1 no service fee, 2 no call charge, 3 all
    mm         text default '',   -- access code, as the exchange prints it
    yzf        real default 0,    -- monthly rent
    zh         text default '',   -- account number; only shown
    hotel_yj   real default 0,    -- telephone deposit
    hotel_rzrq text default '',   -- check-in date
    hotel_rzsj text default ''    -- check-in time
);
create index fjxxb_fjh on fjxxb (fjh);
create index fjxxb_mm on fjxxb (mm);

-- Run log.
create table yxrzb (
    rq text, -- date
    sj text, -- time
    zt text  -- who did what
);
create index yxrzb_time on yxrzb (rq, sj);

------------------------------------------------------------------------------------------------------------------------
-- Rates
------------------------------------------------------------------------------------------------------------------------

-- Telecom companies; six rows.
create table dxgs (
    id   integer, -- 1 to 6
    name text     -- name
);

-- Billing switches. Row 0 holds the default companies, rows 1 to 6 each company's second-rate switches.
create table jfkgb (
    id   integer,           -- 0, or the company
    bdgs integer default 1, -- company of local calls
    gngs integer default 1, -- company of domestic long-distance calls
    gjgs integer default 1, -- company of international calls
    bddr text default '否',  -- 是: local calls take the second rate after the first period
    gndr text default '否',  -- the same for domestic long-distance calls
    gjdr text default '否'   -- the same for international calls
);

-- Local rates.
create table bdflb (
    dm    text,              -- number prefix
    dqmc  text,              -- area name
    dh    text default '1',  -- call type: 1 city, 2 special, 3 rural fee
    fl    real default 0,    -- rate of the first period
    scms  integer default 0, -- seconds of the first period
    fl2   real default 0,    -- rate of each later period
    scms2 integer default 0, -- seconds of each later period
    tsfl  real default 0,    -- special rate; only shown
    tssc  integer default 0, -- seconds of its period; only shown
    jffl  text default '4',  -- billing mode: 1 dropped, 2 free, 3 charged, 4 charged and logged
    id    integer            -- telecom company (dxgs.id)
);
create index bdflb_dm on bdflb (id, dm);

-- Domestic long-distance rates.
create table gnflb (
    dm    text,              -- number prefix, with its leading zeros
    dqmc  text,              -- area name
    fl    real default 0,    -- rate of the first period
    scms  integer default 0, -- seconds of the first period
    fl2   real default 0,    -- rate of each later period
    scms2 integer default 0, -- seconds of each later period
    ipfl  real default 0,    -- rate of each period of an IP call
    ipsc  integer default 0, -- seconds of that period
    id    integer            -- telecom company (dxgs.id)
);
create index gnflb_dm on gnflb (id, dm);

-- International rates.
create table gjflb (
    dm    text,              -- number prefix, with its leading zeros
    dqmc  text,              -- area name
    fl    real default 0,    -- rate of the first period
    scms  integer default 0, -- seconds of the first period
    fl2   real default 0,    -- rate of each later period
    scms2 integer default 0, -- seconds of each later period
    ipfl  real default 0,    -- rate of each period of an IP call
    ipsc  integer default 0, -- seconds of that period
    nb    integer default 0, -- discount category: 0 normal, 1 special
    id    integer            -- telecom company (dxgs.id)
);
create index gjflb_dm on gjflb (id, dm);

-- Special numbers: prefixes, dialled before the number, that choose a company.
create table tshmb (
    hm   text,             -- the prefix
    Rate text default '否', -- 是: its calls take the second rate after the first period
    id   integer           -- telecom company (dxgs.id)
);
create index tshmb_hm on tshmb (hm);

-- Domestic discounts: a row divides a weekday or a date into bands.
create table zjgnb (
    zjxq  text default '',    -- weekday, "1" Monday to "7" Sunday; empty on a date row
    zjrq  text default '',    -- date; empty on a weekday row
    qssj1 text,               -- start of band 1
    jssj1 text,               -- end of band 1, not included
    zjl1  real,               -- factor of band 1, 0 to 1
    qssj2 text,               -- start of band 2
    jssj2 text,               -- end of band 2
    zjl2  real,               -- factor of band 2
    qssj3 text,               -- start of band 3
    jssj3 text,               -- end of band 3
    zjl3  real,               -- factor of band 3
    qssj4 text,               -- start of band 4
    jssj4 text,               -- end of band 4
    zjl4  real,               -- factor of band 4
    zjds  integer,            -- number of bands in use
    seq   integer default 90, -- sort key: the weekday, or 90 for a date
    id    integer             -- telecom company (dxgs.id)
);
create index zjgnb_day on zjgnb (id, zjrq);

-- International discounts.
create table zjgjb (
    zjxq  text default '',    -- weekday, "1" Monday to "7" Sunday; empty on a date row
    zjrq  text default '',    -- date; empty on a weekday row
    qssj1 text,               -- start of band 1
    jssj1 text,               -- end of band 1, not included
    zjl1  real,               -- factor of band 1, 0 to 1
    qssj2 text,               -- start of band 2
    jssj2 text,               -- end of band 2
    zjl2  real,               -- factor of band 2
    qssj3 text,               -- start of band 3
    jssj3 text,               -- end of band 3
    zjl3  real,               -- factor of band 3
    qssj4 text,               -- start of band 4
    jssj4 text,               -- end of band 4
    zjl4  real,               -- factor of band 4
    zjds  integer,            -- number of bands in use
    seq   integer default 90, -- sort key: the weekday, or 90 for a date
    nb    integer default 0,  -- discount category: 0 normal, 1 special
    id    integer             -- telecom company (dxgs.id)
);
create index zjgjb_day on zjgjb (id, zjrq);

------------------------------------------------------------------------------------------------------------------------
-- Calls
------------------------------------------------------------------------------------------------------------------------

-- Call log.
create table lshdb (
    id   integer primary key, -- the newest call has the highest
    fjh  text,                -- extension
    bmh  text,                -- department number
    bmmc text,                -- department name
    xm   text,                -- holder's name
    rq   text,                -- start date
    qssj text,                -- start time
    zhf  real default 0,      -- total: charge and service fee, in whole cents
    fwf  real default 0,      -- service fee
    zjh  text,                -- trunk
    thsc text,                -- duration, hh:mm:ss
    fl   real default 0,      -- rate applied
    jfcs integer default 0,   -- charging units
    dhhm text,                -- dialled number
    dqmc text,                -- area name
    jsrq text,                -- settlement date; Null while unsettled
    jssj text,                -- settlement time
    gh   text,                -- operator who settled it; "#9999" for the month settlement
    yf   text                 -- month in which it was counted; Null until then
);
-- Counting the log, or finding its n-th row, reads this instead of the table: a small fraction of the pages.
create index lshdb_id on lshdb (id);
-- Queries by period, the day settlement and the backup.
create index lshdb_start on lshdb (rq, qssj);
-- The check-out, and the month settlement of an enterprise.
create index lshdb_unsettled on lshdb (fjh) where jsrq is null;
-- The month settlement of a hotel.
create index lshdb_uncounted on lshdb (id) where yf is null;

-- Running totals of each extension since its last settlement. The four classes include their service fees.
create table fjhfb (
    fjh  text,           -- extension
    xm   text,           -- holder's name
    bmh  text,           -- department number
    bmmc text,           -- department name
    zhf  real default 0, -- total
    bdhf real default 0, -- local calls
    gnct real default 0, -- domestic long-distance calls
    gjct real default 0, -- international calls
    ip   real default 0, -- IP calls
    fwf  real default 0, -- how much of the total is service fees
    yzf  real default 0  -- monthly rent
);
create index fjhfb_fjh on fjhfb (fjh);

-- Records of the EIP device, waiting for their exchange calls.
create table eip (
    id       integer primary key, -- order of arrival
    r_date   text,                -- date and time of arrival
    isdelete integer default 0,   -- 1 once matched
    Flag     text,                -- 1: five digits stand before the dialled number; 2: three
    fjh      text,                -- extension
    qsrq     text,                -- start date
    qssj     text,                -- start time
    jsrq     text,                -- end date
    jssj     text,                -- end time
    timeLast integer,             -- duration in seconds
    password text,                -- access code
    dhhm     text,                -- dialled number
    zjh      text                 -- trunk
);

-- Exchange calls parked until an EIP record matches them.
create table eip_pbx (
    id       integer primary key, -- order of arrival
    r_date   text,                -- date and time of arrival
    isdelete integer default 0,   -- 1 once matched
    fjh      text,                -- extension
    qsrq     text,                -- start date
    qssj     text,                -- start time
    jsrq     text,                -- end date
    jssj     text,                -- end time
    timeLast integer,             -- duration in seconds
    password text,                -- access code
    dhhm     text,                -- dialled number
    zjh      text                 -- trunk
);
create index eip_pbx_call on eip_pbx (zjh, trim(dhhm));

-- Access codes that an NRTEL exchange has announced for calls still in progress.
create table nrtel (
    fjh  text, -- extension
    xh   text, -- sequence number
    dhhm text  -- the code
);
create index nrtel_xh on nrtel (xh);

------------------------------------------------------------------------------------------------------------------------
-- Settlements
------------------------------------------------------------------------------------------------------------------------

-- Daily statistics. Here and in the month rows, the four classes leave their service fees out.
create table tjrbb (
    rq   text,           -- the day
    zhf  real default 0, -- total, with service fees
    yf   text,           -- billing month of the day after
    bdhf real default 0, -- local calls
    gnct real default 0, -- domestic long-distance calls
    gjct real default 0, -- international calls
    ip   real default 0, -- IP calls
    fwf  real default 0  -- service fees
);
create index tjrbb_rq on tjrbb (rq);

-- Month rows of the extensions.
create table fjybb (
    yf    text,           -- settled month, yyyy-mm
    jsrq  text,           -- settlement date
    jssj  text,           -- settlement time
    fjh   text,           -- extension
    xm    text,           -- holder's name
    bmh   text,           -- department number
    bmmc  text,           -- department name
    qsrq  text,           -- first day of the period
    jsrqR text,           -- last day of the period
    zhf   real default 0, -- total, with service fees and rent
    yzf   real default 0, -- monthly rent
    gh    text,           -- "#9999", the automatic settlement
    shf   real default 0, -- local calls
    gnct  real default 0, -- domestic long-distance calls
    gjct  real default 0, -- international calls
    ip    real default 0, -- IP calls
    fwf   real default 0  -- service fees
);
create index fjybb_yf on fjybb (yf);
create index fjybb_jsrq on fjybb (jsrq);

-- Month rows of the departments.
create table bmybb (
    yf    text,           -- settled month, yyyy-mm
    jsrq  text,           -- settlement date
    jssj  text,           -- settlement time
    bmh   text,           -- department number
    bmmc  text,           -- department name
    qsrq  text,           -- first day of the period
    jsrqR text,           -- last day of the period
    zhf   real default 0, -- total, with service fees and rent
    gh    text,           -- "#9999", the automatic settlement
    shf   real default 0, -- local calls
    gnct  real default 0, -- domestic long-distance calls
    gjct  real default 0, -- international calls
    ip    real default 0, -- IP calls
    fwf   real default 0, -- service fees
    yzf   real default 0  -- monthly rent
);

-- Hotel check-outs. The four classes include their service fees.
create table fjjsb (
    jsrq       text,           -- check-out date
    jssj       text,           -- check-out time
    fjh        text,           -- extension
    xm         text,           -- holder's name
    zhf        real default 0, -- total of the calls
    shf        real default 0, -- local calls
    gnct       real default 0, -- domestic long-distance calls
    gjct       real default 0, -- international calls
    ip         real default 0, -- IP calls
    fwf        real default 0, -- how much of the total is service fees
    yzf        real default 0, -- monthly rent
    hotel_fz   real default 0, -- room rent
    hotel_qtsf real default 0, -- other charges
    gh         text            -- operator
);
create index fjjsb_time on fjjsb (jsrq, jssj);

------------------------------------------------------------------------------------------------------------------------
-- Working tables: the rows of the last report. Each has the columns of its source, in the same order.
------------------------------------------------------------------------------------------------------------------------

-- A call query gathers its calls in lshdbdraft, and when it has them all the two tables exchange their names.
-- unique (id) does for them what lshdb_id does for the log, with an index whose name follows the table's.
create table lshdbtemp (
    id integer primary key, fjh text, bmh text, bmmc text, xm text, rq text, qssj text, zhf real default 0,
    fwf real default 0, zjh text, thsc text, fl real default 0, jfcs integer default 0, dhhm text, dqmc text,
    jsrq text, jssj text, gh text, yf text, unique (id)
);
create table lshdbdraft (
    id integer primary key, fjh text, bmh text, bmmc text, xm text, rq text, qssj text, zhf real default 0,
    fwf real default 0, zjh text, thsc text, fl real default 0, jfcs integer default 0, dhhm text, dqmc text,
    jsrq text, jssj text, gh text, yf text, unique (id)
);
create table fjhfbtemp as select * from fjhfb;
create table tjrbbtemp as select * from tjrbb;
create table fjybbtemp as select * from fjybb;
create table bmybbtemp as select * from bmybb;
create table fjjsbtemp as select * from fjjsb;

-- The deposit alarm list.
create table fjxxbtemp (
    fjh        text,           -- extension
    hotel_yj   real default 0, -- deposit
    hotel_hf   real default 0, -- charges so far
    hotel_qf   real default 0, -- balance
    hotel_rzrq text,           -- check-in date
    hotel_rzsj text            -- check-in time
);
