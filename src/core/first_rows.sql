-- What a new account.mdb holds, but for its first operator.

insert into xtcsb default values;

insert into dxgs (id, name) values
    (1, '电信公司一'), (2, '电信公司二'), (3, '电信公司三'), (4, '电信公司四'), (5, '电信公司五'), (6, '电信公司六');

insert into jfkgb (id) select 0 union select id from dxgs;

create temp table digits as
    with recursive counted (digit) as (select 1 union all select digit + 1 from counted where digit < 9)
    select digit from counted;

-- Every weekday of every company at the full rate.
insert into zjgnb (zjxq, qssj1, jssj1, zjl1, zjds, seq, id)
    select digit, '00:00:00', '23:59:59', 1, 1, digit, id from dxgs, digits where digit <= 7 order by id, digit;
update zjgnb set
    qssj2 = '00:00:00', jssj2 = '00:00:00', zjl2 = 1,
    qssj3 = '00:00:00', jssj3 = '00:00:00', zjl3 = 1,
    qssj4 = '00:00:00', jssj4 = '00:00:00', zjl4 = 1;
insert into zjgjb
    select zjxq, zjrq, qssj1, jssj1, zjl1, qssj2, jssj2, zjl2, qssj3, jssj3, zjl3, qssj4, jssj4, zjl4, zjds, seq, nb, id
    from zjgnb, (select 0 as nb union select 1) order by id, nb, seq;

-- Example rates, so that the very first call gets a price. A site replaces them with its own.
insert into bdflb (dm, dqmc, dh, fl, scms, fl2, scms2, jffl, id)
    select digit, '市话', '1', 0.22, 180, 0.11, 60, '4', 1 from digits;
insert into gnflb (dm, dqmc, fl, scms, fl2, scms2, ipfl, ipsc, id)
    select '0' || digit, '国内长途', 0.07, 6, 0.07, 6, 0.3, 60, 1 from digits;
insert into gjflb (dm, dqmc, fl, scms, fl2, scms2, ipfl, ipsc, nb, id)
    values ('00', '国际长途', 0.8, 6, 0.8, 6, 3.6, 60, 0, 1);

drop table digits;
